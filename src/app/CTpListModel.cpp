/*
 * Holds a copy of the column descriptions and the rows of strings. Fill replaces both inside one
 * model reset, and views read them back through data and headerData.
 */
#include "app/CTpListModel.h"

#include "app/TrTexts.h"

namespace pelagor {

void CTpListModel::Fill(const std::vector<ListColumn>& columns, const std::vector<std::vector<std::string>>& rows) {
  beginResetModel();
  columns_ = columns;
  rows_ = rows;
  endResetModel();
}

int CTpListModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(rows_.size()); }

int CTpListModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(columns_.size()); }

QVariant CTpListModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= int(rows_.size())) return {};
  const auto& row = rows_[size_t(index.row())];
  // A row shorter than the column count shows empty cells for its missing columns.
  if (role == Qt::DisplayRole)
    return size_t(index.column()) < row.size() ? QString::fromStdString(row[size_t(index.column())]) : QString();
  if (role == Qt::TextAlignmentRole) return QVariant(Qt::AlignLeft | Qt::AlignVCenter);
  return {};
}

QVariant CTpListModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || section < 0 || section >= int(columns_.size())) return {};
  // Headings are translated each time they are read, so HeadingsChanged is enough to redraw them
  // in a new language.
  if (role == Qt::DisplayRole) return TrUiText(columns_[size_t(section)].heading);
  if (role == Qt::TextAlignmentRole) return QVariant(Qt::AlignLeft | Qt::AlignVCenter);
  return {};
}

}  // namespace pelagor
