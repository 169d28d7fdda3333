/*
 * Asks for one name held by a CFavNameDlg model. The edit starts from the model's text and follows
 * the model's kName field rule. On OK the typed text goes into the model before Validate, and a
 * failure shows its message and keeps the dialog open.
 */
#include "app/CFavNameDialog.h"

#include "app/TrTexts.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace pelagor {

CFavNameDialog::CFavNameDialog(CFavNameDlg& model, QWidget* parent, FieldMessageFn message)
    : QDialog(parent), model_(model), message_(std::move(message)) {
  setObjectName("favNameDialog");
  setWindowTitle(TrUiText(CFavNameDlg::kTitle));
  model_.FillTexts();

  auto* prompt = new QLabel(TrUiText(CFavNameDlg::kPrompt), this);
  prompt->setObjectName("promptLabel");
  const FieldRule& rule = CFavNameDlg::Rule(CFavNameDlg::Field::kName);
  edit_ = MakeFieldEdit(this, rule, model_.Text(), "nameEdit");
  auto* form = new QFormLayout;
  auto* label = new QLabel(TrUiText(rule.label), this);
  label->setBuddy(edit_);
  form->addRow(label, edit_);

  auto* outer = new QVBoxLayout(this);
  outer->addWidget(prompt);
  outer->addLayout(form);
  outer->addLayout(MakeOkCancel(this));
  layout()->setSizeConstraint(QLayout::SetFixedSize);
  FocusRefusedField(edit_);
}

void CFavNameDialog::accept() {
  // The model keeps the typed text even when Validate refuses it, so the next OK checks the
  // corrected text.
  model_.Text() = edit_->text().toStdString();
  if (const auto failure = model_.Validate()) {
    message_(this, failure->message);
    // Focus returns to the only edit, so the user can correct it at once.
    FocusRefusedField(edit_);
    return;
  }
  QDialog::accept();
}

}  // namespace pelagor
