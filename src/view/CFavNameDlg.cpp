/*
 * Checks the one favourite-name field against a text rule built with kNameChars, copying it into
 * name only when it passes.
 */
#include "view/CFavNameDlg.h"
#include "text/UiText.h"

namespace pelagor {

const FieldRule& CFavNameDlg::Rule(Field) {
  static const FieldRule kRule{UiText::Mark("Favorite Name"), FieldKind::kText, false, 0, 0, kNameChars, false};
  return kRule;
}

std::optional<ValidationFailure<CFavNameDlg::Field>> CFavNameDlg::Validate() {
  if (auto message = CheckField(Rule(Field::kName), text_)) return ValidationFailure<Field>{Field::kName, *message};
  // Reached only after the check passes, so a refused text leaves name as it was.
  name = text_;
  return std::nullopt;
}

}  // namespace pelagor
