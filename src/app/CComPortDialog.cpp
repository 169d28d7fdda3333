/*
 * Lets the user pick the serial port of a CComPortDlg model. The combo is filled from the model's
 * port list and starts at the model's selection. When the model allows editing, the typed text
 * starts as the model's PortText. On OK, that same Editable flag decides whether the model
 * receives the text or the index, and the dialog always closes.
 */
#include "app/CComPortDialog.h"

#include "app/TrTexts.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "link/CComPortDlg.h"

namespace pelagor {

CComPortDialog::CComPortDialog(CComPortDlg& model, QWidget* parent) : QDialog(parent), model_(model) {
  setObjectName("comPortDialog");
  setWindowTitle(TrUiText(CComPortDlg::kCaption));

  auto* group = new QGroupBox(TrUiText(CComPortDlg::kGroupText), this);
  group->setObjectName("serialSettingGroup");
  auto* grid = new QGridLayout(group);
  auto* label = new QLabel(TrUiText(CComPortDlg::kPortLabel), group);
  combo_ = new QComboBox(group);
  combo_->setObjectName("portCombo");
  // An editable combo lets the user type a path that is not in the list.
  combo_->setEditable(model_.Editable());
  // The model has sorted the list already; typed paths are not added to it.
  combo_->setInsertPolicy(QComboBox::NoInsert);
  combo_->setMinimumContentsLength(18);
  combo_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  for (const std::string& port : model_.Ports()) combo_->addItem(QString::fromStdString(port));
  // An index outside the list, such as -1, leaves nothing selected.
  combo_->setCurrentIndex(model_.Selection());
  // This is set after the index, because choosing an item in an editable combo overwrites its edit
  // text.
  if (model_.Editable()) combo_->setEditText(QString::fromStdString(model_.PortText()));
  // The label's mnemonic, if it has one, moves focus to the combo.
  label->setBuddy(combo_);
  grid->addWidget(label, 0, 0);
  grid->addWidget(combo_, 0, 1);
  grid->setColumnStretch(1, 1);

  // OK and Cancel only route to accept and reject; nothing is checked before the dialog closes.
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  buttons->setObjectName("buttons");
  buttons->button(QDialogButtonBox::Ok)->setObjectName("okButton");
  buttons->button(QDialogButtonBox::Cancel)->setObjectName("cancelButton");
  buttons->setCenterButtons(true);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* outer = new QVBoxLayout(this);
  outer->addWidget(group);
  outer->addWidget(buttons);
  layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void CComPortDialog::accept() {
  // The model turns the choice into a port on OK; here it only learns what the
  // combo shows.
  if (model_.Editable())
    model_.SetPortText(combo_->currentText().toStdString());
  else
    model_.Select(combo_->currentIndex());
  QDialog::accept();
}

}  // namespace pelagor
