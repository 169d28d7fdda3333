/*
 * Adds a channel: the satellite and transponder are shown read-only, and the channel fields come
 * from AddChannelFields, which keeps them in edits_. OK hands copying, validation and messages to
 * TakeChannelFields with message_, and the dialog closes only when that returns true.
 */
#include "app/CAddChanDialog.h"

#include "app/TrTexts.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace pelagor {

CAddChanDialog::CAddChanDialog(CAddChanDlg& model, QWidget* parent, FieldMessageFn message)
    : QDialog(parent), model_(model), message_(std::move(message)) {
  setObjectName("addChanDialog");
  setWindowTitle(TrUiText(CAddChanDlg::kTitle));
  model_.FillTexts();

  auto* form = new QFormLayout;
  // Where the channel goes: shown, not editable.
  auto addShown = [&](std::string_view label, const std::string& text, const char* name) {
    auto* shown = new QLineEdit(Utf8(text), this);
    shown->setObjectName(name);
    shown->setReadOnly(true);
    // No focus, so Tab skips these rows and the first editable field gets the focus.
    shown->setFocusPolicy(Qt::NoFocus);
    form->addRow(TrUiText(label), shown);
  };
  addShown(CAddChanDlg::kSatelliteLabel, model_.satelliteText, "satelliteText");
  addShown(CAddChanDlg::kTransponderLabel, model_.transponderText, "transponderText");
  edits_ = AddChannelFields(form, this, model_);

  auto* outer = new QVBoxLayout(this);
  outer->addLayout(form);
  outer->addLayout(MakeOkCancel(this));
  layout()->setSizeConstraint(QLayout::SetFixedSize);
  // Focus starts on whichever field kScreenOrder lists first.
  FocusRefusedField(edits_.at(CAddChanDlg::kScreenOrder.front()));
}

void CAddChanDialog::accept() {
  // On false the dialog stays open for another try.
  if (TakeChannelFields(this, model_, edits_, message_)) QDialog::accept();
}

}  // namespace pelagor
