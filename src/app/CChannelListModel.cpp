/*
 * Serves the view's channel rows to a Qt table view. The row count and the columns are stored
 * here, while every cell text is asked of CVortanView at the moment the cell is drawn. SetColumns
 * and Reset rebuild the whole table; Refresh only asks for the texts to be drawn again. IsCutRow
 * keeps a one-row cache so that a row's cells share one search of the cut list, and Reset, Refresh
 * and CutChanged clear that cache.
 */
#include "app/CChannelListModel.h"

#include "app/TrTexts.h"

#include <QGuiApplication>
#include <QPalette>
#include <algorithm>

#include "view/CVortanView.h"

namespace pelagor {

CChannelListModel::CChannelListModel(const CVortanView& view, QObject* parent)
    : QAbstractTableModel(parent), view_(view) {}

void CChannelListModel::SetColumns(const std::vector<ListColumn>& columns) {
  beginResetModel();
  columns_ = columns;
  endResetModel();
}

void CChannelListModel::Reset(int rows) {
  beginResetModel();
  lastRow_ = -1;
  // A negative count is taken as no rows.
  rows_ = rows < 0 ? 0 : rows;
  endResetModel();
}

void CChannelListModel::Refresh() {
  // New texts may mean a new cut state, so the cached answer is dropped too.
  lastRow_ = -1;
  // The changed range must name real cells, so an empty table sends nothing; with 10 rows and 5
  // columns it runs from (0,0) to (9,4).
  if (rows_ > 0 && !columns_.empty())
    emit dataChanged(index(0, 0), index(rows_ - 1, int(columns_.size()) - 1), {Qt::DisplayRole});
}

// The table is flat: only the invisible root has rows.
int CChannelListModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rows_; }

int CChannelListModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : int(columns_.size());
}

// Rows can be dragged to another place in the list (the view moves them).
Qt::ItemFlags CChannelListModel::flags(const QModelIndex& index) const {
  Qt::ItemFlags f = QAbstractTableModel::flags(index);
  if (index.isValid()) f |= Qt::ItemIsDragEnabled;
  return f;
}

QVariant CChannelListModel::data(const QModelIndex& index, int role) const {
  // An index outside the stored rows or columns gets an empty QVariant for every role.
  if (!index.isValid() || index.row() >= rows_ || index.column() >= int(columns_.size())) return {};
  if (role == Qt::DisplayRole) {
    // "N/A" is the program's word for no provider, not a name: shown translated.
    if (index.column() == kColProvider && !view_.Channels().ProviderName(view_.ChannelOfRow(index.row())))
      return TrUiText(ChannelList::kNoProviderText);
    return QString::fromStdString(view_.ChannelCell(index.row(), index.column()));
  }
  if (role == Qt::TextAlignmentRole) return QVariant(Qt::AlignLeft | Qt::AlignVCenter);
  // Rows cut and not yet pasted are drawn greyed.
  if (role == Qt::ForegroundRole && IsCutRow(index.row()))
    return QGuiApplication::palette().brush(QPalette::Disabled, QPalette::Text);
  return {};
}

bool CChannelListModel::IsCutRow(int row) const {
  const std::vector<uint16_t>& cut = view_.State().cutList;
  if (cut.empty()) return false;
  // A row's cells are drawn one after another: one look-up per row.
  if (row != lastRow_ || cut.data() != lastCut_ || cut.size() != lastCutSize_) {
    const uint16_t c = view_.ChannelOfRow(row);
    lastRow_ = row;
    lastCut_ = cut.data();
    lastCutSize_ = cut.size();
    // A row whose channel is 0xFFFF is never reported as cut; otherwise the cut list is searched
    // linearly.
    lastCutRow_ = c != 0xFFFF && std::find(cut.begin(), cut.end(), c) != cut.end();
  }
  return lastCutRow_;
}

QVariant CChannelListModel::headerData(int section, Qt::Orientation orientation, int role) const {
  // Only column headings are given; the vertical header and out-of-range sections get nothing.
  if (orientation != Qt::Horizontal || section < 0 || section >= int(columns_.size())) return {};
  if (role == Qt::DisplayRole) return TrUiText(columns_[size_t(section)].heading);
  if (role == Qt::TextAlignmentRole) return QVariant(Qt::AlignLeft | Qt::AlignVCenter);
  return {};
}

}  // namespace pelagor
