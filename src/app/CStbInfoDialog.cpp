/*
 * Shows the receiver's model name, boot version and main version in read-only fields, in a dialog
 * of fixed size with a single OK button.
 */
#include "app/CStbInfoDialog.h"

#include "app/TrTexts.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "link/CSTBInfoDlg.h"

namespace pelagor {
namespace {

// The receiver's texts are single bytes, Latin-1: every byte from 0x80 is its own
// character, never a UTF-8 fragment.
QLineEdit* ValueField(QWidget* parent, const char* name, const std::string& bytes) {
  // The explicit length keeps every byte, and fromLatin1 maps each byte to one character.
  auto* f = new QLineEdit(QString::fromLatin1(bytes.data(), qsizetype(bytes.size())), parent);
  f->setObjectName(name);
  f->setReadOnly(true);
  // ClickFocus takes the fields out of the tab order, so keyboard focus stays on OK.
  f->setFocusPolicy(Qt::ClickFocus);
  // Room for a whole 32-byte field of ordinary text.
  f->setMinimumWidth(f->fontMetrics().averageCharWidth() * 34);
  // Puts the cursor at the start, so a value wider than the field shows its beginning.
  f->setCursorPosition(0);
  return f;
}

}  // namespace

CStbInfoDialog::CStbInfoDialog(const CSTBInfoDlg& model, QWidget* parent) : QDialog(parent) {
  setObjectName("stbInfoDialog");
  setWindowTitle(TrUiText(CSTBInfoDlg::kCaption));

  auto* group = new QGroupBox(TrUiText(CSTBInfoDlg::kGroupText), this);
  group->setObjectName("receiverInfoGroup");
  auto* rows = new QFormLayout(group);
  model_ = ValueField(group, "modelField", model.model);
  boot_ = ValueField(group, "bootVerField", model.bootVersion);
  main_ = ValueField(group, "mainVerField", model.mainVersion);
  rows->addRow(TrUiText(CSTBInfoDlg::kModelLabel), model_);
  rows->addRow(TrUiText(CSTBInfoDlg::kBootLabel), boot_);
  rows->addRow(TrUiText(CSTBInfoDlg::kMainLabel), main_);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
  buttons->setCenterButtons(true);
  QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
  ok->setObjectName("okButton");
  ok->setDefault(true);
  ok->setFocus();
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

  auto* outer = new QVBoxLayout(this);
  outer->addWidget(group);
  outer->addWidget(buttons);
  // SetFixedSize pins the dialog to its layout's size hint, so it cannot be resized.
  layout()->setSizeConstraint(QLayout::SetFixedSize);
}

}  // namespace pelagor
