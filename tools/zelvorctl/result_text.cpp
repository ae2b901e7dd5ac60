/*
 * Turns a result code into a phrase for messages, keeping the number in each phrase so that the
 * exact code can still be told.
 */
#include "result_text.hpp"

#include "device/result_codes.hpp"

namespace zelvorctl {

std::string ResultText(int result) {
  const std::string code = "result " + std::to_string(result);
  switch (result) {
    case device::kNoDevice:
      return "no keyboard is attached (" + code + ")";
    case device::kWriteRefused:
      return "the HID service library refused to send the command (" + code + ")";
    case device::kNoReply:
      return "the keyboard gave no matching answer in three tries (" + code + ")";
    case device::kRefusedFF:
      return "the keyboard refused the command (status 0xFF, " + code + ")";
    case device::kRefusedFE:
      return "the keyboard refused the command (status 0xFE, " + code + ")";
    case device::kBadProfile:
      return "the profile number is out of range (" + code + ")";
    // A code without a phrase of its own gives just its number, such as "result 7" if 7 has no
    // case above.
    default:
      return code;
  }
}

}  // namespace zelvorctl
