/*
 * Backs Add Channel. Rule gives each field's limits, and FillTexts writes the members into the six
 * texts. Validate checks the texts in kCheckOrder before copying any of them back, so a refused OK
 * changes no member.
 */
#include "view/CAddChanDlg.h"
#include "text/UiText.h"

namespace pelagor {

const FieldRule& CAddChanDlg::Rule(Field field) {
  // Indexed by the Field value, so the entries follow the enum's order, not kCheckOrder or
  // kScreenOrder. PIDs range from 0 to 8192 and channel numbers from 1 to 65535.
  static const std::array<FieldRule, kFieldCount> kRules{{
      {UiText::Mark("Audio PID"), FieldKind::kUnsigned, true, 0, kMaxPid, 0, true},
      {UiText::Mark("Channel Name"), FieldKind::kText, false, 0, 0, kNameChars, false},
      {UiText::Mark("PCR PID"), FieldKind::kUnsigned, true, 0, kMaxPid, 0, true},
      {UiText::Mark("Video PID"), FieldKind::kUnsigned, true, 0, kMaxPid, 0, true},
      {UiText::Mark("Channel No."), FieldKind::kUnsigned, true, 1, 65535, 0, false},
      {"SID", FieldKind::kUnsigned, false, 0, 0, 0, true},
  }};
  return kRules[size_t(field)];
}

void CAddChanDlg::FillTexts() {
  Text(Field::kAudioPid) = std::to_string(audioPid);
  Text(Field::kName) = name;
  Text(Field::kPcrPid) = std::to_string(pcrPid);
  Text(Field::kVideoPid) = std::to_string(videoPid);
  Text(Field::kChannelNumber) = std::to_string(channelNumber);
  Text(Field::kServiceId) = std::to_string(serviceId);
}

std::optional<ValidationFailure<CAddChanDlg::Field>> CAddChanDlg::Validate() {
  if (auto failure = FirstRefusedField(*this, kCheckOrder)) return failure;
  // Each text passed FirstRefusedField, so every parse holds a value.
  audioPid = *ParseUnsignedField(Text(Field::kAudioPid));
  name = Text(Field::kName);
  pcrPid = *ParseUnsignedField(Text(Field::kPcrPid));
  videoPid = *ParseUnsignedField(Text(Field::kVideoPid));
  channelNumber = *ParseUnsignedField(Text(Field::kChannelNumber));
  serviceId = *ParseUnsignedField(Text(Field::kServiceId));
  return std::nullopt;
}

}  // namespace pelagor
