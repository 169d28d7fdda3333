/*
 * Builds three Qt dialogs over model objects held by reference. The options dialog starts its
 * check boxes and radio buttons from the model's ApplyOptions and writes them back only in accept.
 * The report dialog lists each section's lines and copies a section to the clipboard. The import
 * dialog shows the candidates in a checkable table. The model holds the checked flags and the
 * filter values, and the table mirrors them. The filter widgets write into the model and ask it
 * which rows to show. A filling_ flag keeps check changes made by code from being written back as
 * user clicks.
 */
#include "app/CReferenceDialogs.h"

#include "app/TrTexts.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "app/DialogFields.h"

namespace pelagor {

namespace {

// Takes the bytes with their explicit length, so the whole std::string is read as UTF-8, including
// any zero bytes inside it.
QString Text(const std::string& s) { return QString::fromUtf8(s.data(), int(s.size())); }

// The box is owned by parent, so it needs no delete of its own, and it starts in the given state.
QCheckBox* Box(QWidget* parent, const QString& text, const char* name, bool on) {
  auto* b = new QCheckBox(text, parent);
  b->setObjectName(name);
  b->setChecked(on);
  return b;
}

}  // namespace

// ---- Options ----

CApplyOrderDialog::CApplyOrderDialog(CApplyOrderDlg& model, QWidget* parent) : QDialog(parent), model_(model) {
  setObjectName("applyOrderDialog");
  setWindowTitle(TrUiText(kApplyOrderCaption));
  auto* outer = new QVBoxLayout(this);
  auto* ref = new QLabel(tr("Reference: %1").arg(Text(model_.referenceName)), this);
  ref->setObjectName("referenceLabel");
  outer->addWidget(ref);

  auto* take = new QGroupBox(tr("Take from the reference"), this);
  auto* takeLayout = new QVBoxLayout(take);
  // The widgets only read the model here; Cancel leaves the options as they were because only
  // accept writes them back.
  const ApplyOptions& o = model_.options;
  order_ = Box(take, tr("&Order (matched channels first, in reference order)"), "orderCheck", o.order);
  numbers_ = Box(take, tr("Channel &numbers"), "numbersCheck", o.numbers);
  favourites_ = Box(take, tr("&Favourite lists"), "favouritesCheck", o.favourites);
  locks_ = Box(take, tr("&Lock flags"), "locksCheck", o.locks);
  names_ = Box(take, tr("N&ames (channels matched by service)"), "namesCheck", o.names);
  for (QCheckBox* b : {order_, numbers_, favourites_, locks_, names_}) takeLayout->addWidget(b);
  outer->addWidget(take);

  auto* unmatched = new QGroupBox(tr("Workspace channels not in the reference"), this);
  auto* unmatchedLayout = new QVBoxLayout(unmatched);
  keep_ = new QRadioButton(tr("&Keep them after the matched channels"), unmatched);
  keep_->setObjectName("keepRadio");
  delete_ = new QRadioButton(tr("&Delete them"), unmatched);
  delete_->setObjectName("deleteRadio");
  (o.deleteUnmatched ? delete_ : keep_)->setChecked(true);
  unmatchedLayout->addWidget(keep_);
  unmatchedLayout->addWidget(delete_);
  outer->addWidget(unmatched);
  outer->addLayout(MakeOkCancel(this));
}

// Copies every widget's state into the model before closing as accepted; reject is not overridden,
// so Esc or Cancel discard the edits.
void CApplyOrderDialog::accept() {
  ApplyOptions& o = model_.options;
  o.order = order_->isChecked();
  o.numbers = numbers_->isChecked();
  o.favourites = favourites_->isChecked();
  o.locks = locks_->isChecked();
  o.names = names_->isChecked();
  o.deleteUnmatched = delete_->isChecked();
  QDialog::accept();
}

// ---- Report ----

CReferenceReportDialog::CReferenceReportDialog(const CReferenceReportDlg& model, QWidget* parent)
    : QDialog(parent), model_(model) {
  setObjectName("referenceReportDialog");
  setWindowTitle(Text(model_.caption));
  auto* outer = new QVBoxLayout(this);
  // Each summary line gets its own label, placed above the sections.
  for (const std::string& line : model_.summary) outer->addWidget(new QLabel(Text(line), this));
  for (size_t i = 0; i < model_.sections.size(); ++i) {
    const CReferenceReportDlg::Section& s = model_.sections[i];
    auto* group = new QGroupBox(Text(s.heading), this);
    auto* layout = new QVBoxLayout(group);
    auto* list = new QListWidget(group);
    // The section index gives each list and button its own object name, e.g. sectionList0 and
    // copyButton0 for the first section.
    list->setObjectName(QString("sectionList%1").arg(i));
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    for (const std::string& line : s.lines) list->addItem(Text(line));
    layout->addWidget(list);
    auto* copy = new QPushButton(tr("&Copy List"), group);
    copy->setObjectName(QString("copyButton%1").arg(i));
    // A section with no lines has nothing to copy, so its button starts disabled.
    copy->setEnabled(!s.lines.empty());
    // The index is captured by value, so each button keeps copying its own section after the loop
    // has moved on.
    connect(copy, &QPushButton::clicked, this, [this, i] { CopySection(int(i)); });
    layout->addWidget(copy, 0, Qt::AlignRight);
    outer->addWidget(group);
  }
  auto* ok = new QPushButton(tr("OK"), this);
  ok->setObjectName("okButton");
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  outer->addWidget(ok, 0, Qt::AlignRight);
  resize(560, 480);
}

void CReferenceReportDialog::CopySection(int section) {
  // The clipboard gets the model's SectionText for the whole section, not the rows selected in the
  // list.
  QApplication::clipboard()->setText(Text(model_.SectionText(size_t(section))));
}

// ---- Import ----

CImportChannelsDialog::CImportChannelsDialog(CImportChannelsDlg& model, QWidget* parent)
    : QDialog(parent), model_(model) {
  setObjectName("importChannelsDialog");
  setWindowTitle(TrUiText(kImportCaption));
  auto* outer = new QVBoxLayout(this);
  outer->addWidget(new QLabel(tr("Channels of the other list that the workspace does not have:"), this));

  auto* filters = new QHBoxLayout;
  satellite_ = new QComboBox(this);
  satellite_->setObjectName("satelliteFilter");
  for (const std::string& s : model_.SatelliteChoices()) satellite_->addItem(Text(s));
  type_ = new QComboBox(this);
  type_->setObjectName("typeFilter");
  type_->addItems({tr("All"), tr("TV"), tr("Radio")});
  name_ = new QLineEdit(this);
  name_->setObjectName("nameFilter");
  name_->setPlaceholderText(tr("Name"));
  filters->addWidget(new QLabel(tr("Satellite"), this));
  filters->addWidget(satellite_);
  filters->addWidget(new QLabel(tr("Type"), this));
  filters->addWidget(type_);
  filters->addWidget(name_, 1);
  outer->addLayout(filters);

  table_ = new QTableWidget(this);
  table_->setObjectName("candidateTable");
  table_->setColumnCount(6);
  table_->setHorizontalHeaderLabels(
      {TrUiText("Chan Name"), TrUiText("Satellite"), TrUiText("Freq."), TrUiText("Pol."), TrUiText("SID"), tr("Type")});
  table_->setRowCount(int(model_.candidates.size()));
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->verticalHeader()->hide();
  // Marks the table as filled by code, the state the itemChanged handler checks before writing a
  // check back to the model.
  filling_ = true;
  for (size_t i = 0; i < model_.candidates.size(); ++i) {
    const ImportCandidate& c = model_.candidates[i];
    auto* name = new QTableWidgetItem(Text(c.line.name));
    name->setFlags(name->flags() | Qt::ItemIsUserCheckable);
    // checked may be shorter than candidates, and rows past its end start unchecked. E.g. with 5
    // candidates and 3 flags, rows 3 and 4 are unchecked.
    name->setCheckState(i < model_.checked.size() && model_.checked[i] ? Qt::Checked : Qt::Unchecked);
    const int row = int(i);
    table_->setItem(row, 0, name);
    table_->setItem(row, 1, new QTableWidgetItem(Text(c.line.satellite)));
    // A negative frequency (and, two lines down, a negative SID) gives an empty cell, not a
    // number.
    table_->setItem(row, 2, new QTableWidgetItem(c.line.frequency >= 0 ? QString::number(c.line.frequency) : ""));
    table_->setItem(row, 3, new QTableWidgetItem(Text(c.polarisation)));
    table_->setItem(row, 4, new QTableWidgetItem(c.line.sid >= 0 ? QString::number(c.line.sid) : ""));
    table_->setItem(row, 5, new QTableWidgetItem(c.radio ? tr("Radio") : tr("TV")));
  }
  filling_ = false;
  table_->resizeColumnsToContents();
  outer->addWidget(table_, 1);

  auto* checks = new QHBoxLayout;
  auto* all = new QPushButton(tr("Check &All Shown"), this);
  all->setObjectName("checkAllButton");
  auto* none = new QPushButton(tr("&Uncheck All Shown"), this);
  none->setObjectName("uncheckAllButton");
  count_ = new QLabel(this);
  count_->setObjectName("checkedCount");
  checks->addWidget(all);
  checks->addWidget(none);
  checks->addStretch(1);
  checks->addWidget(count_);
  outer->addLayout(checks);
  outer->addLayout(MakeOkCancel(this));

  // The model decides which flags change. Every row is then redrawn from model_.checked with
  // filling_ set, so the itemChanged signals this causes are ignored.
  auto setShown = [this](bool on) {
    model_.CheckShown(on);
    filling_ = true;
    for (int row = 0; row < table_->rowCount(); ++row)
      table_->item(row, 0)->setCheckState(model_.checked[size_t(row)] ? Qt::Checked : Qt::Unchecked);
    filling_ = false;
    UpdateCount();
  };
  connect(all, &QPushButton::clicked, this, [setShown] { setShown(true); });
  connect(none, &QPushButton::clicked, this, [setShown] { setShown(false); });
  connect(table_, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
    if (filling_ || item->column() != 0) return;
    // Pads checked with false up to the candidate count before indexing, so a shorter vector from
    // the model is never indexed past its end.
    model_.checked.resize(model_.candidates.size(), false);
    model_.checked[size_t(item->row())] = item->checkState() == Qt::Checked;
    UpdateCount();
  });
  // Any change to any of the three filters recomputes which rows are hidden.
  connect(satellite_, &QComboBox::currentIndexChanged, this, [this] { ApplyFilters(); });
  connect(type_, &QComboBox::currentIndexChanged, this, [this] { ApplyFilters(); });
  connect(name_, &QLineEdit::textChanged, this, [this] { ApplyFilters(); });
  // Runs once so the model's filters take the widgets' starting values, the rows are hidden to
  // match, and the count label gets its first text.
  ApplyFilters();
  resize(640, 480);
}

void CImportChannelsDialog::ApplyFilters() {
  // An empty combo box reports index -1, which is clamped to 0.
  model_.satelliteFilter = std::max(0, satellite_->currentIndex());
  model_.typeFilter = std::max(0, type_->currentIndex());
  model_.nameFilter = name_->text().toStdString();
  // Only rows listed by ShownRows stay visible. E.g. with 4 candidates and ShownRows {1, 3}, rows
  // 0 and 2 are hidden.
  std::vector<bool> shown(model_.candidates.size(), false);
  for (size_t i : model_.ShownRows()) shown[i] = true;
  for (int row = 0; row < table_->rowCount(); ++row) table_->setRowHidden(row, !shown[size_t(row)]);
  UpdateCount();
}

void CImportChannelsDialog::UpdateCount() {
  // The total is every candidate, hidden or not. E.g. 2 checked of 7 reads "2 of 7 checked".
  count_->setText(tr("%1 of %2 checked").arg(model_.CheckedCount()).arg(model_.candidates.size()));
}

// Nothing is copied here, because each check change has already been written into the model as it
// happened.
void CImportChannelsDialog::accept() { QDialog::accept(); }

}  // namespace pelagor
