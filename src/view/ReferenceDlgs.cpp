/*
 * Fills the models of the reference dialogs. ForApply and ForImport turn the reports of applying a
 * reference list and of importing channels into a caption, summary lines and sections of report
 * lines. The import dialog keeps a checked vector parallel to its candidates. Its satellite, type
 * and name filters decide the shown rows, and CheckShown works through those rows.
 */
#include "view/ReferenceDlgs.h"

#include <algorithm>

#include "view/RecordText.h"
#include "text/UiText.h"

namespace pelagor {

std::string CReferenceReportDlg::SectionText(size_t section) const {
  std::string out;
  // An index past the sections gives empty text. Every line ends with a newline, the last one too.
  if (section >= sections.size()) return out;
  for (const std::string& line : sections[section].lines) out += line + "\n";
  return out;
}

CReferenceReportDlg CReferenceReportDlg::ForApply(const ApplyReport& r, const ApplyOptions& options) {
  CReferenceReportDlg d;
  d.caption = UiText::Tr(kApplyOrderCaption);
  d.summary.push_back(
      UiText::Tr("Matched by service (satellite, transponder, SID): %1", {std::to_string(r.matched[0])}));
  d.summary.push_back(UiText::Tr("Matched by SID and name (moved service): %1", {std::to_string(r.matched[1])}));
  d.summary.push_back(UiText::Tr("Matched by name alone: %1", {std::to_string(r.matched[2])}));
  // The deleted count shows only when that option was on. The kept-names line shows only when at
  // least one name was kept.
  if (options.deleteUnmatched)
    d.summary.push_back(UiText::Tr("Workspace channels deleted: %1", {std::to_string(r.deleted)}));
  if (r.namesKept > 0)
    d.summary.push_back(UiText::Tr("Names kept because the channel cannot store the reference's name: %1",
                                   {std::to_string(r.namesKept)}));
  Section ref{UiText::Tr("Reference channels not found (%1)", {std::to_string(r.referenceUnmatched.size())}), {}};
  for (const ReportLine& l : r.referenceUnmatched) ref.lines.push_back(ReportLineText(l));
  Section ws{UiText::Tr("Workspace channels not in the reference (%1)", {std::to_string(r.workspaceUnmatched.size())}),
             {}};
  for (const ReportLine& l : r.workspaceUnmatched) ws.lines.push_back(ReportLineText(l));
  d.sections.push_back(std::move(ref));
  d.sections.push_back(std::move(ws));
  return d;
}

CReferenceReportDlg CReferenceReportDlg::ForImport(const ImportReport& r) {
  CReferenceReportDlg d;
  d.caption = UiText::Tr(kImportCaption);
  d.summary.push_back(UiText::Tr("Channels imported: %1", {std::to_string(r.imported)}));
  d.summary.push_back(UiText::Tr("Satellites added: %1 (new catalogue entries: %2)",
                                 {std::to_string(r.satellitesAdded), std::to_string(r.catalogueEntriesAdded)}));
  d.summary.push_back(UiText::Tr("Transponders added: %1", {std::to_string(r.transpondersAdded)}));
  Section failed{UiText::Tr("Not imported (%1)", {std::to_string(r.notImported.size())}), {}};
  for (const ImportFailure& f : r.notImported)
    failed.lines.push_back(ReportLineText(f.line) + '\t' + UiText::Tr(f.reason));
  d.sections.push_back(std::move(failed));
  return d;
}

// Replacing the candidates clears every check and resets the filters, because a satellite filter
// index points into the old list's choices.
void CImportChannelsDlg::SetCandidates(std::vector<ImportCandidate> list) {
  candidates = std::move(list);
  checked.assign(candidates.size(), false);
  satelliteFilter = 0;
  typeFilter = 0;
  nameFilter.clear();
}

std::vector<std::string> CImportChannelsDlg::SatelliteChoices() const {
  std::vector<std::string> out{UiText::Tr("All")};
  // The search skips the leading "All", so a satellite whose name equals that text still gets its
  // own choice.
  for (const ImportCandidate& c : candidates)
    if (std::find(out.begin() + 1, out.end(), c.line.satellite) == out.end()) out.push_back(c.line.satellite);
  return out;
}

// Rebuilds the satellite choices on every call. A filter of 0, or one past the choices, filters by
// no satellite. ShownRows builds the choices and the folded name once for all rows.
bool CImportChannelsDlg::Shown(size_t i) const {
  const std::vector<std::string> sats = SatelliteChoices();
  const std::string* sat =
      satelliteFilter > 0 && size_t(satelliteFilter) < sats.size() ? &sats[size_t(satelliteFilter)] : nullptr;
  return ShownWith(i, sat, FoldCase(nameFilter));
}

bool CImportChannelsDlg::ShownWith(size_t i, const std::string* satellite, const std::string& foldedName) const {
  if (i >= candidates.size()) return false;
  const ImportCandidate& c = candidates[i];
  // typeFilter 1 keeps only the candidates that are not radio, and 2 keeps only the radio ones.
  // The name filter matches any part of the folded name.
  if (typeFilter == 1 && c.radio) return false;
  if (typeFilter == 2 && !c.radio) return false;
  if (satellite != nullptr && c.line.satellite != *satellite) return false;
  if (!foldedName.empty() && FoldCase(c.line.name).find(foldedName) == std::string::npos) return false;
  return true;
}

std::vector<size_t> CImportChannelsDlg::ShownRows() const {
  const std::vector<std::string> sats = SatelliteChoices();
  const std::string* sat =
      satelliteFilter > 0 && size_t(satelliteFilter) < sats.size() ? &sats[size_t(satelliteFilter)] : nullptr;
  const std::string folded = FoldCase(nameFilter);
  std::vector<size_t> out;
  for (size_t i = 0; i < candidates.size(); ++i)
    if (ShownWith(i, sat, folded)) out.push_back(i);
  return out;
}

void CImportChannelsDlg::CheckShown(bool on) {
  // Growing checked first keeps the indices from ShownRows inside it, even when candidates was
  // filled without SetCandidates.
  checked.resize(candidates.size(), false);
  for (size_t i : ShownRows()) checked[i] = on;
}

std::vector<int> CImportChannelsDlg::CheckedChannels() const {
  std::vector<int> out;
  // Stops at the shorter of the two vectors. The result holds each checked candidate's index
  // field, not its row.
  for (size_t i = 0; i < candidates.size() && i < checked.size(); ++i)
    if (checked[i]) out.push_back(candidates[i].index);
  return out;
}

int CImportChannelsDlg::CheckedCount() const { return int(std::count(checked.begin(), checked.end(), true)); }

}  // namespace pelagor
