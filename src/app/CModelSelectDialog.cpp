/*
 * Shows a dialog with one radio button per model position, taking each label and enabled state
 * from ModelSelectDlg. It preselects the position already stored in the model. Next accepts the
 * dialog and Cancel rejects it. Only on accept is the checked position written back into the
 * model, so a cancelled dialog leaves the model as it was.
 */
#include "app/CModelSelectDialog.h"

#include "app/TrTexts.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "view/ModelSelectDlg.h"

namespace pelagor {
namespace {
// Passes the explicit length to the UTF-8 conversion, so the view does not need a terminating
// null.
QString Q(std::string_view s) { return QString::fromUtf8(s.data(), int(s.size())); }
}  // namespace

CModelSelectDialog::CModelSelectDialog(ModelSelectDlg& model, QWidget* parent) : QDialog(parent), model_(model) {
  setObjectName("modelSelectDialog");
  setWindowTitle(TrUiText(ModelSelectDlg::kTitle));

  auto* group = new QGroupBox(TrUiText(ModelSelectDlg::kGroup), this);
  auto* column = new QVBoxLayout(group);
  radios_ = new QButtonGroup(this);
  for (int pos = 0; pos < ModelSelectDlg::kPositions; ++pos) {
    auto* radio = new QRadioButton(Q(ModelSelectDlg::Label(pos)), group);
    radio->setObjectName(QString("modelRadio%1").arg(pos));
    radio->setEnabled(ModelSelectDlg::Enabled(pos));
    // Each button's id is its position, which lets accept() read the chosen position straight from
    // checkedId().
    radios_->addButton(radio, pos);
    column->addWidget(radio);
  }
  int pre = model_.position;
  // A stored position that is out of range or disabled falls back to the first radio, so one
  // button is always checked when the dialog opens.
  if (pre < 0 || pre >= ModelSelectDlg::kPositions || !ModelSelectDlg::Enabled(pre)) pre = 0;
  radios_->button(pre)->setChecked(true);

  auto* next = new QPushButton(TrUiText(ModelSelectDlg::kOkText), this);
  next->setObjectName("nextButton");
  next->setDefault(true);
  auto* cancel = new QPushButton(TrUiText(ModelSelectDlg::kCancelText), this);
  cancel->setObjectName("cancelButton");
  connect(next, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

  auto* buttons = new QVBoxLayout;
  buttons->addWidget(next);
  buttons->addWidget(cancel);
  buttons->addStretch();
  auto* outer = new QHBoxLayout(this);
  outer->addWidget(group);
  outer->addLayout(buttons);
  layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void CModelSelectDialog::accept() {
  // The group is exclusive and one radio was checked at construction, so the id stored here is one
  // of the positions.
  model_.position = radios_->checkedId();
  QDialog::accept();
}

}  // namespace pelagor
