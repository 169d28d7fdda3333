/*
 * Edits a satellite's name and location and an east/west choice held in a CAddSatDlg model. Both
 * edits are built from the model's field rules and filled from its texts. The radio ids are 0 for
 * East and 1 for West, and a click goes to model_.OnDirection at once. OK copies both texts back
 * and validates; on failure the message goes through sink_, the refused field gets focus and the
 * dialog stays open.
 */
#include "app/CAddSatDialog.h"

#include "app/TrTexts.h"

#include <QButtonGroup>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

#include "view/CAddSatDlg.h"

namespace pelagor {

CAddSatDialog::CAddSatDialog(CAddSatDlg& model, QWidget* parent)
    : QDialog(parent), model_(model), sink_(ShowFieldMessage) {
  setObjectName("satelliteDialog");
  setWindowTitle(TrUiText(CAddSatDlg::kTitle));
  model_.FillTexts();

  using F = CAddSatDlg::Field;
  name_ = MakeFieldEdit(this, CAddSatDlg::Rule(F::kName), std::string(), "satNameEdit");
  name_->setText(QString::fromStdString(model_.Text(F::kName)));
  location_ = MakeFieldEdit(this, CAddSatDlg::Rule(F::kLocation), std::string(), "locationEdit");
  location_->setText(QString::fromStdString(model_.Text(F::kLocation)));

  // Parented to the dialog, which owns the group; the buttons themselves sit in a layout.
  direction_ = new QButtonGroup(this);
  auto* east = new QRadioButton(TrUiText(CAddSatDlg::kEastLabel), this);
  east->setObjectName("eastRadio");
  auto* west = new QRadioButton(TrUiText(CAddSatDlg::kWestLabel), this);
  west->setObjectName("westRadio");
  direction_->addButton(east, 0);
  direction_->addButton(west, 1);
  (model_.westFlag == 1 ? west : east)->setChecked(true);
  connect(direction_, &QButtonGroup::idClicked, this, [this](int id) { model_.OnDirection(id); });

  // Puts the location edit and both radio buttons on one form row.
  auto* where = new QHBoxLayout;
  where->addWidget(location_);
  where->addWidget(east);
  where->addWidget(west);

  auto* form = new QFormLayout;
  form->addRow(TrUiText(CAddSatDlg::kNameLabel), name_);
  form->addRow(TrUiText(CAddSatDlg::kLocationLabel), where);

  auto* outer = new QVBoxLayout(this);
  outer->addLayout(form);
  outer->addLayout(MakeOkCancel(this));
  layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void CAddSatDialog::accept() {
  using F = CAddSatDlg::Field;
  model_.Text(F::kName) = name_->text().toUtf8().toStdString();
  model_.Text(F::kLocation) = location_->text().toUtf8().toStdString();
  if (auto failure = model_.Validate()) {
    sink_(this, failure->message);
    // Any failure not on the name puts focus on the location.
    FocusRefusedField(failure->field == F::kName ? name_ : location_);
    return;
  }
  QDialog::accept();
}

}  // namespace pelagor
