/*
 * Backs the TP dialog. Its frequency and symbol-rate texts are checked on OK, and its modulation
 * and FEC choice take their lists from FecTexts.
 */
#include "view/CAddTPDlg.h"

#include "view/DisplayText.h"
#include "text/UiText.h"

namespace pelagor {

const FieldRule& CAddTPDlg::Rule(Field field) {
  static const FieldRule kFrequency{UiText::Mark("Frequency"), FieldKind::kUnsigned, true, 0, kFrequencyMax, 0, true};
  static const FieldRule kSymbolRate{
      UiText::Mark("Symbol Rate"), FieldKind::kUnsigned, true, 0, kSymbolRateMax, 0, true};
  return field == Field::kSymbolRate ? kSymbolRate : kFrequency;
}

std::vector<std::string_view> CAddTPDlg::FecChoices(int modulation) {
  // An unknown modulation gives an empty FEC list.
  if (modulation < 0 || modulation >= int(kModulationTexts.size())) return {};
  return FecTexts(modulation);
}

void CAddTPDlg::FillTexts() {
  frequencyText_ = std::to_string(frequency);
  symbolRateText_ = std::to_string(symbolRate);
}

void CAddTPDlg::OnModulation(int m) {
  modulation = m;
  // The FEC list depends on the modulation, so an index from the old list is reset to the first
  // entry.
  fecIndex = 0;
}

std::optional<ValidationFailure<CAddTPDlg::Field>> CAddTPDlg::Validate() {
  // A negative FEC index becomes 0 even when a field is then refused.
  if (fecIndex < 0) fecIndex = 0;
  if (auto failure = FirstRefusedField(*this, std::array{Field::kFrequency, Field::kSymbolRate})) return failure;
  frequency = *ParseUnsignedField(frequencyText_);
  symbolRate = *ParseUnsignedField(symbolRateText_);
  return std::nullopt;
}

}  // namespace pelagor
