/*
 * Keeps the attached sink so that Stop detaches it once; a repeated Stop does nothing.
 */
#include "hidserv/virtual/host_endpoint.hpp"

namespace hidserv::virt {

bool HostEndpoint::Start(KeyboardSink* sink) {
  sink_ = sink;
  host_->Attach(sink);
  return true;
}

void HostEndpoint::Stop() {
  if (sink_ != nullptr) host_->Detach(sink_);
  sink_ = nullptr;
}

}  // namespace hidserv::virt
