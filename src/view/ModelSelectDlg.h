#pragma once
// The "Select Model ..." dialog of Save As: six radio positions, each naming
// the receiver model it chooses.

#include <string_view>

#include "files/ModelTable.h"
#include "text/UiText.h"

namespace pelagor {

class ModelSelectDlg {
 public:
  static constexpr int kPositions = 6;
  static constexpr std::string_view kTitle = UiText::Mark("Select Model ...");
  static constexpr std::string_view kGroup = UiText::Mark("Model Name");
  static constexpr std::string_view kOkText = UiText::Mark("Next >>");
  static constexpr std::string_view kCancelText = UiText::Mark("Cancel");

  [[nodiscard]] static std::string_view Label(int position);
  [[nodiscard]] static bool Enabled(int position);
  [[nodiscard]] static ModelId ModelAt(int position);
  // Radio position shown first for the workspace's current model.
  [[nodiscard]] static int PreselectionFor(ModelId model);
  // Save As does not ask for this model: it keeps it.
  [[nodiscard]] static bool SkippedFor(ModelId model) { return model == 8; }

  int position = 0;  // filled by the dialog on OK
};

}  // namespace pelagor
