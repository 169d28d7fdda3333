/*
 * Implements ChannelList: it decides which channels of the workspace image pass the filter, maps
 * list rows to channel indices, and computes every cell text from the image when it is asked for.
 * Rebuild, ShowAll and SetRows each overwrite rowMap_ and rowCount_; Cell and Table read the rows
 * only through ChannelOfRow. refreshForm_ is set from outside and cleared by Rebuild and ShowAll,
 * and it changes the satellite and polarisation texts of DVB-T and DVB-C channels. Favourite names
 * start as defaults and are replaced by LoadFavoriteNames.
 */
#include "view/ChannelList.h"

#include <algorithm>

#include "view/DisplayText.h"
#include "view/RecordText.h"
#include "text/UiText.h"

namespace pelagor {

namespace {

// Delivery system of the satellite a TP hangs on, 0 when it has none.
uint32_t DeliveryOfTp(const DbImage& img, int t) {
  // An invalid satellite index gives delivery 0, which matches neither terrestrial nor cable.
  const uint8_t s = img.TpSat(t);
  return DbImage::ValidSat(s) ? img.SatDelivery(s) : 0;
}

bool TerrestrialOrCable(uint32_t delivery) { return delivery == kDeliveryTerrestrial || delivery == kDeliveryCable; }

}  // namespace

int ChannelDisplayTp(const DbImage& img, uint16_t c) {
  const uint16_t t = img.ChanTp(c);
  // Example: a stored TP of kMaxTps or above displays and filters as TP 0.
  return t >= kMaxTps ? 0 : t;
}

ChannelList::ChannelList(const Workspace& ws) : ws_(ws) {
  // The list starts with no rows, and the favourite names default to "Favorite-1" and upward, one
  // per list.
  rowMap_.fill(kNoChan);
  for (int k = 0; k < kFavLists; ++k) favoriteNames_[size_t(k)] = "Favorite-" + std::to_string(k + 1);
}

const std::vector<ListColumn>& ChannelList::Columns() {
  // Built once; the entries must stay in ChannelColumn order, since Cell and Table index columns
  // by that enum.
  static const std::vector<ListColumn> kColumns{
      {UiText::Mark("No."), 50},        {UiText::Mark("Chan No."), 50},  {UiText::Mark("Chan Name"), 160},
      {UiText::Mark("Satellite"), 100}, {UiText::Mark("Freq."), 60},     {UiText::Mark("Pol."), 40},
      {UiText::Mark("CAS"), 40},        {UiText::Mark("V_PID"), 48},     {UiText::Mark("A_PID"), 48},
      {UiText::Mark("P_PID"), 48},      {UiText::Mark("SID"), 48},       {UiText::Mark("Favorite"), 100},
      {UiText::Mark("Lock"), 40},       {UiText::Mark("Provider"), 100},
  };
  return kColumns;
}

// ---- Filter and rows ----

bool ChannelList::Shown(uint16_t c, const ChannelPlace& place) const {
  // Indices past the channel table never pass the filter.
  if (c >= kMaxChans) return false;
  const DbImage& img = Image();
  const uint32_t word = img.ChanWord(c);
  if (int(chw::kServiceType.Get(word)) != int(filter_.service)) return false;
  // Favourite list k tests bit k-1 of the mask; for example, filter 3 checks bit 2.
  if (filter_.favorite > 0 && !((chw::kFavMask.Get(word) >> (filter_.favorite - 1)) & 1u)) return false;
  const bool cas = chw::kCas.Get(word) != 0;
  if ((filter_.cas == CasFilter::kFreeToAir && cas) || (filter_.cas == CasFilter::kScrambled && !cas)) return false;
  // The needle is already folded, so only the channel name is folded here. An empty needle skips
  // the name test.
  if (!filter_.nameFolded.empty() &&
      FoldCase(ChannelNameText(img.ChanName(c))).find(filter_.nameFolded) == std::string::npos) {
    return false;
  }
  const bool currentSat = filter_.satellite == PlaceFilter::kCurrent;
  const bool currentTp = filter_.transponder == PlaceFilter::kCurrent;
  const uint16_t rawTp = img.ChanTp(c);
  // The raw TP index is compared here, so a channel with a broken index never matches the current
  // TP.
  if (currentTp && (place.transponder == kNoTp || place.transponder != rawTp)) return false;
  const int type = place.deliveryType;
  if (type == kDvbT || type == kDvbC) {
    // A satellite's delivery is the tuner type plus one; for example, kDvbC (2) needs delivery 3
    // on the channel's TP satellite.
    if (currentSat && DeliveryOfTp(img, ChannelDisplayTp(img, c)) != uint32_t(type + 1)) return false;
  } else {
    // A broken TP index stands for satellite 0 here.
    const uint8_t s = rawTp >= kMaxTps ? 0 : img.TpSat(rawTp);
    if (currentSat && s != place.satellite) return false;
  }
  return true;
}

void ChannelList::Rebuild(const ChannelPlace& place) {
  const DbImage& img = Image();
  // A rebuild ends the refresh form, whatever it was set to.
  refreshForm_ = false;
  rowMap_.fill(kNoChan);
  int rows = 0;
  auto take = [&](uint16_t c) {
    // Channels that are out of range or filtered out are skipped, and rows stop at kMaxChans.
    if (c >= kMaxChans || rows >= kMaxChans || !Shown(c, place)) return;
    rowMap_[size_t(rows++)] = c;
  };
  if (filter_.favorite == 0) {
    for (int i = 0; i < kMaxChans; ++i) take(img.Order(i));
  } else {
    // Favourite lists are held separately for TV (0) and radio (1), and the rows follow that
    // list's own order.
    const int type01 = filter_.service == ServiceType::kTv ? 0 : 1;
    for (int i = 0; i < kFavEntries; ++i) take(img.FavEntry(type01, filter_.favorite - 1, i));
  }
  rowCount_ = rows;
}

void ChannelList::ShowAll() {
  const DbImage& img = Image();
  refreshForm_ = false;
  rowMap_.fill(kNoChan);
  int rows = 0;
  for (int i = 0; i < kMaxChans; ++i) {
    const uint16_t c = img.Order(i);
    // Empty order slots and unused channels are skipped; no filter applies.
    if (c == kNoChan || !img.ChanInUse(c)) continue;
    rowMap_[size_t(rows++)] = c;
  }
  rowCount_ = rows;
}

void ChannelList::SetRows(const std::vector<uint16_t>& channels) {
  // Channels beyond the row capacity are dropped, and the unused rows are reset to kNoChan.
  const size_t n = std::min(channels.size(), rowMap_.size());
  std::copy_n(channels.begin(), n, rowMap_.begin());
  std::fill(rowMap_.begin() + std::ptrdiff_t(n), rowMap_.end(), kNoChan);
  rowCount_ = int(n);
}

uint16_t ChannelList::ChannelOfRow(int row) const {
  // Any row outside 0..rowCount_-1 maps to kNoChan.
  if (row < 0 || row >= rowCount_ || row >= kMaxChans) return kNoChan;
  return rowMap_[size_t(row)];
}

// ---- Texts ----

bool ChannelList::LoadFavoriteNames() {
  // Without a catalogue the current names are kept and false is returned.
  if (!ws_.catalogue.Present()) return false;
  for (int k = 0; k < kFavLists; ++k) {
    favoriteNames_[size_t(k)] = DecodeRecordText(Image().FavName(k), kFavNameFieldSize);
  }
  return true;
}

std::string ChannelList::SatelliteName(uint16_t c) const {
  const DbImage& img = Image();
  const uint8_t s = img.TpSat(ChannelDisplayTp(img, c));
  if (!DbImage::ValidSat(s)) return "";
  if (refreshForm_) {
    if (img.SatDelivery(s) == kDeliveryTerrestrial) return "DVB-T";
    if (img.SatDelivery(s) == kDeliveryCable) return "DVB-C";
  }
  return DecodeRecordText(img.SatName(s), sat::kNameSize);
}

int ChannelList::Frequency(uint16_t c) const {
  const DbImage& img = Image();
  const int t = ChannelDisplayTp(img, c);
  const int f = img.TpFrequency(t);
  // Terrestrial and cable frequencies are scaled by 100; for example, a stored 4740 shows as
  // 474000.
  return TerrestrialOrCable(DeliveryOfTp(img, t)) ? f * 100 : f;
}

std::string ChannelList::Polarisation(uint16_t c) const {
  const DbImage& img = Image();
  const int t = ChannelDisplayTp(img, c);
  if (refreshForm_ && TerrestrialOrCable(DeliveryOfTp(img, t))) return "-";
  return std::string(ChannelListPolarisation(int(img.TpWordField(t, tpw::kPolarisation))));
}

std::vector<int> ChannelList::FavoriteLists(uint16_t c) const {
  std::vector<int> lists;
  const uint32_t mask = Image().ChanWordField(c, chw::kFavMask);
  for (int k = 0; k < kFavLists; ++k) {
    // Bit k of the mask is list k+1; for example, mask 0b101 gives {1, 3}.
    if (mask & (1u << k)) lists.push_back(k + 1);
  }
  return lists;
}

std::optional<std::string> ChannelList::ProviderName(uint16_t c) const {
  const uint16_t p = Image().ChanProvider(c);
  // There is no provider text without a provider table or with an index of kFirstBadProvider or
  // above.
  if (!ws_.providerPresent || p >= kFirstBadProvider) return std::nullopt;
  return DecodeRecordText(ws_.providers.entries[p].name.data(), kProviderNameSize);
}

std::string ChannelList::Cell(int row, int column) const {
  const uint16_t c = ChannelOfRow(row);
  // An invalid channel gives an empty cell in every column.
  if (!DbImage::ValidChan(c)) return "";
  const DbImage& img = Image();
  switch (column) {
    // The number column counts displayed rows from 1 and is not the channel number.
    case kColNo: return std::to_string(row + 1);
    case kColChanNo: return std::to_string(img.ChanNumber(c));
    case kColName: return ChannelNameText(img.ChanName(c));
    case kColSatellite: return SatelliteName(c);
    case kColFreq: return std::to_string(Frequency(c));
    case kColPol: return Polarisation(c);
    case kColCas: return img.ChanWordField(c, chw::kCas) ? "O" : "X";
    case kColVPid: return std::to_string(img.ChanU16(c, chan::kVideoPid));
    case kColAPid: return std::to_string(img.ChanU16(c, chan::kAudioPid));
    case kColPPid: return std::to_string(img.ChanU16(c, chan::kPcrPid));
    case kColSid: return std::to_string(img.ChanSid(c));
    case kColFavorite: {
      std::string s;
      // The names are joined with commas, and the trailing comma is removed.
      for (int k : FavoriteLists(c)) s += favoriteNames_[size_t(k - 1)] + ",";
      if (!s.empty()) s.pop_back();
      return s;
    }
    case kColLock: return img.ChanWordField(c, chw::kLock) ? "O" : "";
    case kColProvider: return ProviderName(c).value_or(std::string(kNoProviderText));
    default: return "";
  }
}

// The first row holds the headings, followed by rowCount_ rows of kChannelColumns cells each.
std::vector<std::vector<std::string>> ChannelList::Table() const {
  std::vector<std::vector<std::string>> table;
  std::vector<std::string> headings;
  for (const ListColumn& c : Columns()) headings.push_back(c.heading);
  table.push_back(std::move(headings));
  for (int row = 0; row < rowCount_; ++row) {
    std::vector<std::string> cells;
    for (int col = 0; col < kChannelColumns; ++col) cells.push_back(Cell(row, col));
    table.push_back(std::move(cells));
  }
  return table;
}

}  // namespace pelagor
