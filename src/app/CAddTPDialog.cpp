/*
 * Shows one transponder held by a CAddTPDlg model and lets the user edit it. The constructor fills
 * the widgets from the model: the satellite text, the frequency and symbol-rate texts, and the
 * polarity, modulation, FEC and pilot choices. accept copies every widget back into the model and
 * then asks the model to validate. Clicking a modulation updates the model first and then rebuilds
 * the FEC list from the model's choices for that modulation. A validation failure goes to sink_
 * and keeps the dialog open, with focus on the refused field.
 */
#include "app/CAddTPDialog.h"

#include "app/TrTexts.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

#include "view/CAddTPDlg.h"

namespace pelagor {
namespace {

// A radio group in a titled box, the buttons named prefix0, prefix1, ...;
// the button of value checked is set (none for a value without a button).
template <size_t N>
QButtonGroup* RadioBox(QWidget* parent, QLayout* into, std::string_view title,
                       const std::array<std::string_view, N>& texts, const char* prefix, int checked) {
  // The box is parented to parent and the group to the box, so Qt deletes both with the dialog;
  // the layout into only places the box.
  auto* box = new QGroupBox(TrUiText(title), parent);
  auto* row = new QHBoxLayout(box);
  auto* group = new QButtonGroup(box);
  for (size_t i = 0; i < N; ++i) {
    auto* b = new QRadioButton(TrUiText(texts[i]), box);
    b->setObjectName(QString("%1%2").arg(prefix).arg(i));
    // The button id is its index in texts, so checkedId() gives the model's value back directly,
    // and -1 when no button is checked.
    group->addButton(b, int(i));
    row->addWidget(b);
    // A value outside 0..N-1 leaves every button unchecked: with checked 5 and N 2, no button is
    // set.
    if (int(i) == checked) b->setChecked(true);
  }
  into->addWidget(box);
  return group;
}

}  // namespace

CAddTPDialog::CAddTPDialog(CAddTPDlg& model, QWidget* parent)
    : QDialog(parent), model_(model), sink_(ShowFieldMessage) {
  setObjectName("satelliteTpDialog");
  setWindowTitle(TrUiText(model_.Title()));
  // FillTexts runs before any widget reads satelliteText or Text(), so the edits start from the
  // model's current values.
  model_.FillTexts();

  using F = CAddTPDlg::Field;
  auto* satellite = new QLineEdit(QString::fromStdString(model_.satelliteText), this);
  satellite->setObjectName("satelliteText");
  // Read-only and skipped by Tab, so focus only moves between the fields that can be edited.
  satellite->setReadOnly(true);
  satellite->setFocusPolicy(Qt::NoFocus);
  frequency_ = MakeFieldEdit(this, CAddTPDlg::Rule(F::kFrequency), std::string(), "frequencyEdit");
  frequency_->setText(QString::fromStdString(model_.Text(F::kFrequency)));
  symbolRate_ = MakeFieldEdit(this, CAddTPDlg::Rule(F::kSymbolRate), std::string(), "symbolRateEdit");
  symbolRate_->setText(QString::fromStdString(model_.Text(F::kSymbolRate)));

  auto* form = new QFormLayout;
  form->addRow(TrUiText(CAddTPDlg::kSatelliteLabel), satellite);
  form->addRow(TrUiText(CAddTPDlg::Rule(F::kFrequency).label), frequency_);
  form->addRow(TrUiText(CAddTPDlg::Rule(F::kSymbolRate).label), symbolRate_);

  auto* groups = new QVBoxLayout;
  polarity_ = RadioBox(this, groups, CAddTPDlg::kPolarityLabel, CAddTPDlg::kPolarityTexts, "polarity", model_.polarity);
  modulation_ =
      RadioBox(this, groups, CAddTPDlg::kModulationLabel, CAddTPDlg::kModulationTexts, "modulation", model_.modulation);
  fec_ = new QComboBox(this);
  fec_->setObjectName("fecCombo");
  fec_->setMinimumContentsLength(6);
  auto* fecRow = new QFormLayout;
  fecRow->addRow(Utf8(CAddTPDlg::kFecLabel), fec_);
  groups->addLayout(fecRow);
  pilot_ = RadioBox(this, groups, CAddTPDlg::kPilotLabel, CAddTPDlg::kPilotTexts, "pilot", model_.pilot);

  FillFecList();
  // Any index outside the list selects nothing: -1 does, and so does 7 when the modulation offers
  // 4 FEC values.
  fec_->setCurrentIndex(model_.fecIndex >= 0 && model_.fecIndex < fec_->count() ? model_.fecIndex : -1);
  // The button id is the modulation value. The model hears of it before FillFecList reads
  // model_.modulation, and afterwards the first FEC of the new list is selected, or none if the
  // list is empty.
  connect(modulation_, &QButtonGroup::idClicked, this, [this](int m) {
    model_.OnModulation(m);
    FillFecList();
    fec_->setCurrentIndex(fec_->count() > 0 ? 0 : -1);
  });

  auto* outer = new QVBoxLayout(this);
  outer->addLayout(form);
  outer->addLayout(groups);
  outer->addLayout(MakeOkCancel(this));
  // SetFixedSize gives the dialog its layout's size hint and stops the user resizing it.
  layout()->setSizeConstraint(QLayout::SetFixedSize);
  frequency_->setFocus();
}

// clear() also drops the current index, so each caller sets the index after this call.
void CAddTPDialog::FillFecList() {
  fec_->clear();
  for (std::string_view text : CAddTPDlg::FecChoices(model_.modulation)) fec_->addItem(Utf8(text));
}

// The model is written before Validate, so a refused OK leaves the model holding what was typed;
// only a valid model closes the dialog.
void CAddTPDialog::accept() {
  using F = CAddTPDlg::Field;
  // A group with no button set (a value the dialog does not offer) keeps
  // what the caller gave.
  if (polarity_->checkedId() >= 0) model_.polarity = polarity_->checkedId();
  if (modulation_->checkedId() >= 0) model_.modulation = modulation_->checkedId();
  if (pilot_->checkedId() >= 0) model_.pilot = pilot_->checkedId();
  // A Turbo TP (no FEC list here) keeps its FEC; an offered list with
  // nothing selected gives -1, which the model turns into 0.
  if (fec_->count() > 0) model_.fecIndex = fec_->currentIndex();
  model_.Text(F::kFrequency) = frequency_->text().toUtf8().toStdString();
  model_.Text(F::kSymbolRate) = symbolRate_->text().toUtf8().toStdString();
  if (auto failure = model_.Validate()) {
    sink_(this, failure->message);
    // A failure on any field other than the symbol rate puts the focus on the frequency edit.
    FocusRefusedField(failure->field == F::kSymbolRate ? symbolRate_ : frequency_);
    return;
  }
  QDialog::accept();
}

}  // namespace pelagor
