/*
 * Backs the cable TP dialog: FillTexts turns the members into field texts, and Validate checks
 * both texts in order before writing them back.
 */
#include "view/CAddCableTP.h"
#include "text/UiText.h"

namespace pelagor {

const FieldRule& CAddCableTP::Rule(Field field) {
  static const FieldRule kFrequency{
      UiText::Mark("Frequency"), FieldKind::kUnsigned, true, kFrequencyMin, kFrequencyMax, 0, true};
  static const FieldRule kSymbolRate{
      UiText::Mark("Symbol Rate"), FieldKind::kUnsigned, true, 0, kSymbolRateMax, 0, true};
  return field == Field::kSymbolRate ? kSymbolRate : kFrequency;
}

void CAddCableTP::FillTexts() {
  frequencyText_ = std::to_string(frequency);
  symbolRateText_ = std::to_string(symbolRate);
  // An out-of-range mode such as 7 becomes 3, so exactly one QAM button is set.
  qamMode = ShownQamMode(qamMode);
}

void CAddCableTP::OnQamMode(int mode) { qamMode = ShownQamMode(mode); }

std::optional<ValidationFailure<CAddCableTP::Field>> CAddCableTP::Validate() {
  if (auto failure = FirstRefusedField(*this, std::array{Field::kFrequency, Field::kSymbolRate})) return failure;
  // Reached only when both fields passed, so the parse has a value; a refused field leaves the
  // members untouched.
  frequency = *ParseUnsignedField(frequencyText_);
  symbolRate = *ParseUnsignedField(symbolRateText_);
  return std::nullopt;
}

}  // namespace pelagor
