/*
 * Edits one cable transponder held in a CAddCableTP model: frequency and symbol-rate edits built
 * from the model's field rules and filled from its texts, and a grid of QAM radio buttons whose
 * ids are indexes into kQamTexts. A QAM click reaches the model at once, not only on OK. OK copies
 * both texts back and validates; on failure the message goes through sink_, focus moves to the
 * refused field and the dialog stays open.
 */
#include "app/CAddCableTPDialog.h"

#include "app/TrTexts.h"

#include <QButtonGroup>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

#include "view/CAddCableTP.h"

namespace pelagor {

CAddCableTPDialog::CAddCableTPDialog(CAddCableTP& model, QWidget* parent)
    : QDialog(parent), model_(model), sink_(ShowFieldMessage) {
  setObjectName("cableTpDialog");
  setWindowTitle(TrUiText(model_.Title()));
  // Must run before the edits read model_.Text, so they show the model's current values.
  model_.FillTexts();

  using F = CAddCableTP::Field;
  frequency_ = MakeFieldEdit(this, CAddCableTP::Rule(F::kFrequency), std::string(), "frequencyEdit");
  frequency_->setText(QString::fromStdString(model_.Text(F::kFrequency)));
  symbolRate_ = MakeFieldEdit(this, CAddCableTP::Rule(F::kSymbolRate), std::string(), "symbolRateEdit");
  symbolRate_->setText(QString::fromStdString(model_.Text(F::kSymbolRate)));
  auto* form = new QFormLayout;
  form->addRow(TrUiText(CAddCableTP::Rule(F::kFrequency).label), frequency_);
  form->addRow(TrUiText(CAddCableTP::Rule(F::kSymbolRate).label), symbolRate_);

  auto* box = new QGroupBox(TrUiText(CAddCableTP::kQamLabel), this);
  auto* grid = new QGridLayout(box);
  qam_ = new QButtonGroup(box);
  for (int i = 0; i < int(CAddCableTP::kQamTexts.size()); ++i) {
    auto* b = new QRadioButton(TrUiText(CAddCableTP::kQamTexts[size_t(i)]), box);
    b->setObjectName(QString("qam%1").arg(i));
    qam_->addButton(b, i);
    // Three buttons per row: index 4 lands on row 1, column 1.
    grid->addWidget(b, i / 3, i % 3);
  }
  // qamMode must be one of the ids added above, or button() has nothing to check.
  qam_->button(model_.qamMode)->setChecked(true);
  connect(qam_, &QButtonGroup::idClicked, this, [this](int mode) {
    model_.OnQamMode(mode);
    // The check follows the model's qamMode after the click, so the model can refuse or change the
    // choice.
    qam_->button(model_.qamMode)->setChecked(true);
  });

  auto* outer = new QVBoxLayout(this);
  outer->addLayout(form);
  outer->addWidget(box);
  outer->addLayout(MakeOkCancel(this));
  layout()->setSizeConstraint(QLayout::SetFixedSize);
  frequency_->setFocus();
}

void CAddCableTPDialog::accept() {
  using F = CAddCableTP::Field;
  // Converted through UTF-8, so non-ASCII input survives into the std::string.
  model_.Text(F::kFrequency) = frequency_->text().toUtf8().toStdString();
  model_.Text(F::kSymbolRate) = symbolRate_->text().toUtf8().toStdString();
  if (auto failure = model_.Validate()) {
    sink_(this, failure->message);
    // Any failure not on the symbol rate puts focus on the frequency.
    FocusRefusedField(failure->field == F::kSymbolRate ? symbolRate_ : frequency_);
    return;
  }
  QDialog::accept();
}

}  // namespace pelagor
