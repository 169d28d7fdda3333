/*
 * Translates marked texts through one process-wide translator pointer and fills %1 to %9
 * placeholders. The atomic store and load let SetTranslator run on one thread while Tr runs on
 * another.
 */
#include "text/UiText.h"

#include <atomic>

namespace pelagor {
namespace {

std::atomic<UiText::Translator> g_translator{nullptr};

}  // namespace

std::string UiText::Fill(std::string_view text, std::initializer_list<std::string_view> args) {
  std::string out;
  out.reserve(text.size() + 16);
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    // Example: "Can not open %1 !" with {"COM3"} gives "Can not open COM3 !". A %0, a trailing %
    // or an index past the args is copied as it is.
    if (c == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9') {
      const size_t k = size_t(text[i + 1] - '1');
      if (k < args.size()) {
        out += *(args.begin() + k);
        ++i;
        continue;
      }
    }
    out += c;
  }
  return out;
}

std::string UiText::Tr(std::string_view source, std::initializer_list<std::string_view> args) {
  const Translator translator = g_translator.load(std::memory_order_acquire);
  const std::string text = translator != nullptr ? translator(source) : std::string(source);
  return args.size() == 0 ? text : Fill(text, args);
}

void UiText::SetTranslator(Translator translator) { g_translator.store(translator, std::memory_order_release); }

}  // namespace pelagor
