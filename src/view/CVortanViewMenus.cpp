// Command enabling, as queries, so the menu bar, the toolbar and the context
// menus all read one truth; the context menus and their texts; the link
// commands' enabling and prompts.

#include <array>

#include "view/CVortanView.h"
#include "text/UiText.h"

namespace pelagor {

// Each text sits at the index of its ChanMenuItem value. The favourite entries are not passed
// through UiText::Mark; ChannelContextMenu uses them only for a favourite list whose name is
// empty.
std::string_view ChanMenuText(ChanMenuItem item) {
  static constexpr std::array<std::string_view, kChanMenuItems> kTexts{
      UiText::Mark("&Add Channel...\tInsert"),
      UiText::Mark("&Edit Channel...\tEnter"),
      UiText::Mark("&Delete Channel\tDel"),
      "FAV-1",
      "FAV-2",
      "FAV-3",
      "FAV-4",
      "FAV-5",
      "FAV-6",
      "FAV-7",
      "FAV_8",
      UiText::Mark("&Lock"),
      UiText::Mark("&Unlock"),
      UiText::Mark("&Reassign Channel No."),
      UiText::Mark("&Cut Channel"),
      UiText::Mark("&Paste Channel"),
      UiText::Mark("Sort by Chan N&o"),
      UiText::Mark("Sort by &Name"),
      UiText::Mark("Sort by &Satellite"),
      UiText::Mark("Sort by Pro&vider"),
      UiText::Mark("Se&t Provider"),
  };
  // The enum is range-checked as an int, so an item outside 0..kChanMenuItems-1 yields an empty
  // view instead of reading past the array.
  const int i = int(item);
  return (i >= 0 && i < kChanMenuItems) ? kTexts[size_t(i)] : "";
}

// Same lookup as ChanMenuText for the four TP context menu items; an out-of-range item gives an
// empty view.
std::string_view TpMenuText(TpMenuItem item) {
  static constexpr std::array<std::string_view, kTpMenuItems> kTexts{
      UiText::Mark("&Add TP..."), UiText::Mark("&Edit TP...\tEnter"), UiText::Mark("&Delete TP"),
      UiText::Mark("&Sort by Frequency")};
  const int i = int(item);
  return (i >= 0 && i < kTpMenuItems) ? kTexts[size_t(i)] : "";
}

// Connect is enabled only while the port is not connected; Disconnect and Receiver Info only while
// it is. Any other id returns false, so only link commands belong here.
bool LinkCommandEnabled(const CLinkPort& link, int id) {
  switch (id) {
    case kIdLinkConnect: return !link.Connected();
    case kIdLinkDisconnect:
    case kIdReceiverInfo: return link.Connected();
    default: return false;
  }
}

// Each prompt holds two texts separated by a newline. Any other id, kIdReceiverInfo included, gets
// an empty view.
std::string_view LinkCommandPrompt(int id) {
  switch (id) {
    case kIdLinkConnect: return "Setup Serial Connection\nConnect...";
    case kIdLinkDisconnect: return "Close Serial Connection\nDisconnect";
    default: return {};
  }
}

// Any id not listed returns false, so a command added elsewhere stays disabled until it gets a
// case here. Downloading the workspace needs both a connection and a loaded workspace; the other
// transfers need only the connection.
bool CVortanView::IsCommandEnabled(int id) const {
  switch (id) {
    case kIdFileNew:
    case kIdFileOpen:
    case kIdFileSave:
    case kIdFileSaveAs:
    case kIdAppAbout:
    case kIdAppExit:
    case kIdViewToolbar:
    case kIdViewStatusBar: return true;
    case kIdLinkConnect:
    case kIdLinkDisconnect:
    case kIdReceiverInfo: return LinkCommandEnabled(link_, id);
    case kIdDownloadFile:
    case kIdUploadFile:
    case kIdUploadToWorkspace: return link_.Connected();
    case kIdDownloadWorkspace: return link_.Connected() && ws_.loaded;
    // The move commands ask CanMoveSelection with a direction of -1 (up) or +1 (down).
    case kIdMoveUp: return CanMoveSelection(-1);
    case kIdMoveDown: return CanMoveSelection(+1);
    case kIdFind: return true;
    case kIdFileExport:
    case kIdApplyOrder:
    case kIdImportChannels: return ws_.loaded;
    case kIdEditUndo: return history_.CanUndo();
    case kIdEditRedo: return history_.CanRedo();
    default: return false;
  }
}

// Every item starts enabled and is switched off case by case. The favourite submenu shows the
// list's current favourite names.
ContextMenu CVortanView::ChannelContextMenu() const {
  ContextMenu m;
  m.enabled.assign(kChanMenuItems, true);
  m.favoriteTexts = list_.FavoriteNames();
  // A list without a name would be a blank item nobody can pick knowingly:
  // it keeps its menu text.
  for (int k = 0; k < kFavLists; ++k)
    if (m.favoriteTexts[size_t(k)].empty())
      m.favoriteTexts[size_t(k)] = std::string(ChanMenuText(ChanMenuItem(int(ChanMenuItem::kFav1) + k)));
  // Items are indexed by their ChanMenuItem value, which must match the enabled vector built
  // above.
  auto off = [&m](ChanMenuItem i) { m.enabled[size_t(i)] = false; };
  const std::vector<int> rows = ui_.SelectedRows(ListId::kChannels);
  // With channel rows selected in a loaded workspace, Edit needs exactly one row and Paste needs a
  // non-empty cut list.
  if (!rows.empty() && ws_.loaded) {
    if (rows.size() > 1) off(ChanMenuItem::kEditChannel);
    if (st_.cutList.empty()) off(ChanMenuItem::kPasteChannel);
  } else {
    // Otherwise every item from kEditChannel onward is off, so only Add can stay enabled, and it
    // still needs a selected TP row. Example: no channel selected but one TP row selected leaves
    // Add as the only enabled item.
    for (int i = int(ChanMenuItem::kEditChannel); i < kChanMenuItems; ++i) m.enabled[size_t(i)] = false;
    if (ui_.SelectedRows(ListId::kTransponders).empty()) off(ChanMenuItem::kAddChannel);
  }
  // The provider items need a provider table whatever the selection is.
  if (!ws_.providerPresent) {
    off(ChanMenuItem::kSortByProvider);
    off(ChanMenuItem::kSetProvider);
  }
  return m;
}

ContextMenu CVortanView::TpContextMenu() const {
  ContextMenu m;
  m.enabled.assign(kTpMenuItems, true);
  m.favoriteTexts = list_.FavoriteNames();
  // The whole TP menu is hidden while the DVB-T tuner is shown.
  m.shown = ShownDeliveryType() != kDvbT;
  auto off = [&m](TpMenuItem i) { m.enabled[size_t(i)] = false; };
  // Without a workspace only Sort by Frequency stays enabled.
  if (!ws_.loaded) {
    off(TpMenuItem::kAddTp);
    off(TpMenuItem::kEditTp);
    off(TpMenuItem::kDeleteTp);
  }
  const std::vector<int> rows = ui_.SelectedRows(ListId::kTransponders);
  // Delete needs at least one selected row; Edit needs exactly one.
  if (rows.empty()) {
    off(TpMenuItem::kEditTp);
    off(TpMenuItem::kDeleteTp);
  } else if (rows.size() > 1) {
    off(TpMenuItem::kEditTp);
  }
  return m;
}

}  // namespace pelagor
