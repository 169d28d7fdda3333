/*
 * Sets up and refreshes the channel editor's screen through ViewUi: the constructor empties the
 * channel order, OnInitialUpdate and RetranslateTexts push columns, combo items, checks and
 * captions, and the tuner handlers keep the tuner selection and delivery type consistent before
 * refilling lists. Loading a workspace stores it, marks it loaded and runs AfterLoad, which
 * refills every list and resets the undo history only when no edit command is open. The shown
 * delivery type is derived from tunerSelection and the two tunerType values.
 */
#include "view/CVortanView.h"
#include "text/UiText.h"

namespace pelagor {

ViewState::ViewState() {
  // Identity order: combo position i maps to catalogue entry i.
  for (int i = 0; i < kMaxSats; ++i) catalogueOrder[size_t(i)] = i;
}

CVortanView::CVortanView(ViewUi& ui, LinkTiming timing) : ui_(ui), link_(std::move(timing)) {
  // Every channel order slot is emptied with kNoChan before the undo history is reset.
  for (int i = 0; i < kMaxChans; ++i) Image().SetOrder(i, kNoChan);
  ResetUndoHistory();
}

DbOps CVortanView::Ops() {
  // DbOps gets catalogue names through this lookup: a pointer to entry k's name, or nullptr when
  // no catalogue is present or k is outside 0 to kCatalogueEntries-1.
  DbOps ops(Image(), [this](int k) -> const uint8_t* {
    if (!ws_.catalogue.Present() || k < 0 || k >= int(kCatalogueEntries)) return nullptr;
    return ws_.catalogue.entries[size_t(k)].name.data();
  });
  ops.tunerMask = st_.tunerSelection;
  ops.deliveryType = ShownDeliveryType();
  return ops;
}

void CVortanView::OnInitialUpdate() {
  ui_.SetChannelColumns(ChannelList::Columns());
  ui_.FillTpList(SatelliteTpColumns(), {});
  FillFilterCombos();
  const ChannelFilter& filter = list_.Filter();
  ui_.SelectComboItem(ComboId::kCas, int(filter.cas));
  ui_.SelectComboItem(ComboId::kFavorite, filter.favorite);
  ui_.SelectComboItem(ComboId::kSatFilter, int(filter.satellite));
  ui_.SelectComboItem(ComboId::kTpFilter, int(filter.transponder));
  ui_.SetCheck(ControlId::kTv, filter.service == ServiceType::kTv);
  ui_.SetCheck(ControlId::kRadio, filter.service == ServiceType::kRadio);
  ui_.SetCheck(ControlId::kLocation, st_.satelliteOrder == SatelliteOrder::kLocation);
  ui_.SetCheck(ControlId::kAlphabet, st_.satelliteOrder == SatelliteOrder::kAlphabet);
  for (int tuner = 0; tuner < 2; ++tuner) {
    const int base = tuner == 0 ? int(ControlId::kTuner1DvbS) : int(ControlId::kTuner2DvbS);
    // Each tuner's three delivery-type buttons have consecutive ids from its DvbS id; only the one
    // whose offset equals that tuner's type is checked, e.g. tuner 2 with type 1 checks
    // kTuner2DvbS + 1.
    for (int type = 0; type < 3; ++type) ui_.SetCheck(ControlId(base + type), st_.tunerType[size_t(tuner)] == type);
  }
  SetTunerChecks();
  ShowTransponderCaption();
  UpdateTitle();
}

void CVortanView::FillFilterCombos() {
  ui_.FillCombo(ComboId::kCas, {UiText::Tr("All"), UiText::Tr("FTA"), UiText::Tr("CAS")});
  std::vector<std::string> fav{UiText::Tr("All")};
  for (const auto& n : list_.FavoriteNames()) fav.push_back(n);
  ui_.FillCombo(ComboId::kFavorite, fav);
  ui_.FillCombo(ComboId::kSatFilter, {UiText::Tr("All"), UiText::Tr("Current")});
  ui_.FillCombo(ComboId::kTpFilter, {UiText::Tr("All"), UiText::Tr("Current")});
}

std::vector<ListColumn> CVortanView::SatelliteTpColumns() {
  return {{UiText::Mark("No"), 44},  {UiText::Mark("Freq"), 60}, {UiText::Mark("SR"), 60},   {UiText::Mark("Pol"), 40},
          {UiText::Mark("Mod"), 52}, {UiText::Mark("FEC"), 48},  {UiText::Mark("Pilot"), 48}};
}

void CVortanView::ShowChannelTotal() {
  ui_.SetCaption(ControlId::kChannelsGroup, UiText::Tr("Total %1 channels", {std::to_string(list_.RowCount())}));
}

void CVortanView::ShowTransponderCaption() {
  const int t = ShownDeliveryType();
  ui_.SetCaption(ControlId::kTransponderGroup, UiText::Tr(t == kDvbT   ? UiText::Mark("Channel")
                                                          : t == kDvbC ? UiText::Mark("Frequency")
                                                                       : UiText::Mark("Transponder")));
}

void CVortanView::RetranslateTexts() {
  const std::vector<int> tpRows = ui_.SelectedRows(ListId::kTransponders);
  // The hint is 1-based from currentTpRow, with -1 giving 1; the rows selected before the refill
  // are put back afterwards so new texts keep the selection.
  FillTransponderList(std::max(st_.currentTpRow, 0) + 1);
  ui_.SelectRows(ListId::kTransponders, tpRows);
  FillFilterCombos();
  const ChannelFilter& filter = list_.Filter();
  ui_.SelectComboItem(ComboId::kCas, int(filter.cas));
  ui_.SelectComboItem(ComboId::kFavorite, filter.favorite);
  ui_.SelectComboItem(ComboId::kSatFilter, int(filter.satellite));
  ui_.SelectComboItem(ComboId::kTpFilter, int(filter.transponder));
  ShowTransponderCaption();
  ShowChannelTotal();
  UpdateTitle();
}

// Bit 0 set (selection 1 or 3) shows tuner 1's type; selection 2 shows tuner 2's.
int CVortanView::ShownDeliveryType() const { return (st_.tunerSelection & 1) ? st_.tunerType[0] : st_.tunerType[1]; }

int CVortanView::CurrentDeliveryType() {
  // Only selection 3 with differing types is repaired: it falls back to tuner 1, and the checks
  // and TP list are redone before the type is read.
  if (st_.tunerType[0] != st_.tunerType[1] && st_.tunerSelection != 1 && st_.tunerSelection != 2) {
    // Both tuners can only be shown together when they receive the same.
    st_.tunerSelection = 1;
    SetTunerChecks();
    FillTransponderList(0);
  }
  return ShownDeliveryType();
}

void CVortanView::SetTunerChecks() {
  ui_.SetCheck(ControlId::kTuner1, (st_.tunerSelection & 1) != 0);
  ui_.SetCheck(ControlId::kTuner2, (st_.tunerSelection & 2) != 0);
}

void CVortanView::OnTunerChanged() {
  const int t = CurrentDeliveryType();
  ShowTransponderCaption();
  const bool sat = t == kDvbS;
  for (ControlId id :
       {ControlId::kSatelliteGroup, ControlId::kSatelliteCombo, ControlId::kSortGroup, ControlId::kAlphabet,
        ControlId::kLocation, ControlId::kSatAdd, ControlId::kSatDelete, ControlId::kSatEdit}) {
    // Satellite controls are enabled only for DVB-S; the TP list stays enabled for every type.
    ui_.Enable(id, sat);
  }
  ui_.Enable(ControlId::kTpList, true);
  FillSatelliteCombo();
  FillTransponderList(0);
  FillChannelList(ChannelFill::SelectRow(1));
}

void CVortanView::LoadWorkspace(Workspace ws) {
  ws_ = std::move(ws);
  ws_.loaded = true;
  AfterLoad();
  UpdateTitle();
}

void CVortanView::AfterLoad() {
  // The catalogue merges have run in the load step (ApplyDownloadImage).
  st_.currentCatalogueEntry = -1;
  FillSatelliteCombo();
  FillTransponderList(1);
  FillFavoriteCombo();
  FillChannelList(ChannelFill::SelectRow(1));
  const bool model8 = ws_.model == 8;
  for (ControlId id : {ControlId::kSatelliteCombo, ControlId::kAlphabet, ControlId::kLocation, ControlId::kSatAdd,
                       ControlId::kSatDelete, ControlId::kSatEdit}) {
    // Model 8 disables the satellite controls; the TP list is enabled only for other models whose
    // tuner 1 is DVB-S.
    ui_.Enable(id, !model8);
  }
  ui_.Enable(ControlId::kTpList, !model8 && st_.tunerType[0] == kDvbS);
  // Data loaded outside a command (a file opened) start a new history; an
  // upload into the workspace runs inside one and becomes a step.
  if (editDepth_ == 0) ResetUndoHistory();
}

}  // namespace pelagor
