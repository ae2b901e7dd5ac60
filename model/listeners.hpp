// The one way parts of the program hear of a change: whoever owns the change keeps its listeners
// and tells each, in the order they listened, a typed notice of what happened. A listener holds a
// subscription, and is not told once it has given it up. Told on the thread that made the change,
// which is the window's: a notice from another thread or process reaches the window as a message
// first.
#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace model {

template <typename Notice>
class Listeners {
 public:
  using Listener = std::function<void(const Notice&)>;

  // A listener's place, given up when it goes. The listeners outlive every subscription.
  class [[nodiscard]] Subscription {
   public:
    Subscription(Listeners& listeners, int id) : listeners_(&listeners), id_(id) {}
    Subscription(Subscription&& other) noexcept
        : listeners_(std::exchange(other.listeners_, nullptr)), id_(other.id_) {}
    Subscription& operator=(Subscription&&) = delete;
    ~Subscription() {
      if (listeners_) listeners_->Unlisten(id_);
    }

   private:
    Listeners* listeners_;
    int id_;
  };

  Listeners() = default;
  Listeners(const Listeners&) = delete;
  Listeners& operator=(const Listeners&) = delete;

  Subscription Listen(Listener listener) {
    const int id = nextId_++;
    listeners_.emplace_back(id, std::move(listener));
    return Subscription(*this, id);
  }

  void Tell(const Notice& notice) const {
    // A copy: a listener may listen or leave while it is told.
    const auto listeners = listeners_;
    for (const auto& [id, listener] : listeners) listener(notice);
  }

 private:
  void Unlisten(int id) {
    std::erase_if(listeners_, [id](const auto& l) { return l.first == id; });
  }

  std::vector<std::pair<int, Listener>> listeners_;
  int nextId_ = 0;
};

}  // namespace model
