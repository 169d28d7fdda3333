/*
 * Runs one ZMODEM transfer over an open serial port in either direction and turns its numeric
 * result into a TransferOutcome with a status and a translated message. A download first checks
 * that the local file opens, may announce itself to the receiver with a command frame, then sends
 * the file. An upload may announce itself the same way, receives into memory, and hands the bytes
 * back only on success. Both purge the port once the session returns, whatever its result.
 */
#include "Zmodem32/ReceiverTransfer.h"

#include <filesystem>
#include <fstream>
#include <system_error>
#include <utility>

#include "Zmodem32/ZmodemResult.h"
#include "Zmodem32/ZmodemTransfer.h"
#include "link/ReceiverProtocol.h"
#include "text/UiText.h"

namespace pelagor {

namespace {

// The value each direction hands to the entry functions.
constexpr uint16_t kSendValue = 0;
constexpr uint16_t kReceiveValue = 16;

constexpr const char* kDownloadSuccessText =
    UiText::Mark("Download Success !\n\nDo not power off the receiver until reboot automatically !");

// Only ZMODEM_OK and ZMODEM_CANCELLED have their own status; every other code counts as a failure.
TransferStatus StatusOf(int32_t code) {
  if (code == ZMODEM_OK) return TransferStatus::kSucceeded;
  if (code == ZMODEM_CANCELLED) return TransferStatus::kCancelled;
  return TransferStatus::kFailed;
}

// The receiver never answers the frame, so there is nothing to check; a line
// that fails shows in the session that follows.
void Announce(CSerialPort& port, uint8_t code) { static_cast<void>(SendUartCommand(port, code)); }

}  // namespace

// Returns nothing when the path opens for binary reading; a directory or an unopenable path gives
// a ready failure outcome. The error_code keeps is_directory from throwing; on error it yields
// false and the open attempt decides.
std::optional<TransferOutcome> CheckFileToSend(const std::string& path) {
  std::error_code ec;
  bool opens = !std::filesystem::is_directory(path, ec);
  if (opens) {
    std::ifstream f(path, std::ios::binary);
    opens = f.is_open();
  }
  if (opens) return std::nullopt;
  TransferOutcome refused;
  refused.code = ZMODEM_TX_FILE_OPEN;
  refused.status = TransferStatus::kFailed;
  refused.message = UiText::Tr("File Open Failed !");
  return refused;
}

TransferOutcome DownloadToReceiver(CSerialPort& port, bool announce, const std::string& path, TransferUi* ui,
                                   const LinkTiming& timing, const std::function<std::string()>& sessionPath) {
  // The check comes before the announce, so a refused file puts nothing on the line.
  if (std::optional<TransferOutcome> refused = CheckFileToSend(path)) return std::move(*refused);
  if (announce) Announce(port, UART_CMD_START_ZMODEM_DOWNLOAD);
  // When set, sessionPath is called only after the check passes, and its result, not the checked
  // path, is what the session sends.
  const std::string sendPath = sessionPath ? sessionPath() : path;
  ZmodemResult result;
  TransferOutcome outcome;
  outcome.code = ZmodemSendFile(port.Handle(), sendPath, kSendValue, &result, ui, timing);
  // Runs after every outcome, so bytes left over from this session do not reach the next user of
  // the port.
  port.PurgeAll();
  outcome.status = StatusOf(outcome.code);
  switch (outcome.status) {
    case TransferStatus::kSucceeded: outcome.message = UiText::Tr(kDownloadSuccessText); break;
    case TransferStatus::kCancelled: outcome.message = UiText::Tr("Download Cancelled !"); break;
    case TransferStatus::kFailed: outcome.message = UiText::Tr("Download Failed !"); break;
  }
  return outcome;
}

TransferOutcome UploadFromReceiver(CSerialPort& port, bool announce, TransferUi* ui, const LinkTiming& timing) {
  if (announce) Announce(port, UART_CMD_START_ZMODEM_UPLOAD);
  ZmodemResult result;
  TransferOutcome outcome;
  // No directory is passed: the received bytes come back in result.data.
  outcome.code = ZmodemReceiveFile(port.Handle(), "", kReceiveValue, &result, ui, timing);
  port.PurgeAll();
  outcome.status = StatusOf(outcome.code);
  switch (outcome.status) {
    // Only a success moves the bytes out and it carries no message; a cancel or failure returns
    // empty data with its text.
    case TransferStatus::kSucceeded: outcome.data = std::move(result.data); break;
    case TransferStatus::kCancelled: outcome.message = UiText::Tr("Upload Cancelled !"); break;
    case TransferStatus::kFailed: outcome.message = UiText::Tr("Upload Error !"); break;
  }
  return outcome;
}

}  // namespace pelagor
