/*
 * Edits one channel through a CEditChanDlg model. AddChannelFields builds the edits after
 * FillTexts has prepared the model's texts. accept closes only when TakeChannelFields accepts the
 * input, and problems are reported through message_.
 */
#include "app/CEditChanDialog.h"

#include "app/TrTexts.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QVBoxLayout>

namespace pelagor {

CEditChanDialog::CEditChanDialog(CEditChanDlg& model, QWidget* parent, FieldMessageFn message)
    : QDialog(parent), model_(model), message_(std::move(message)) {
  setObjectName("editChanDialog");
  setWindowTitle(TrUiText(model_.Title()));
  model_.FillTexts();

  auto* form = new QFormLayout;
  edits_ = AddChannelFields(form, this, model_);

  auto* outer = new QVBoxLayout(this);
  outer->addLayout(form);
  outer->addLayout(MakeOkCancel(this));
  layout()->setSizeConstraint(QLayout::SetFixedSize);
  // Focus starts on the field that kScreenOrder puts first.
  FocusRefusedField(edits_.at(CEditChanDlg::kScreenOrder.front()));
}

void CEditChanDialog::accept() {
  if (TakeChannelFields(this, model_, edits_, message_)) QDialog::accept();
}

}  // namespace pelagor
