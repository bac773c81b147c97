#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/gpu/buffer.h"

namespace vornly::fur {

/// Records read back from the device and converted to their stored form on a worker thread, which hands
/// them over: the owner installs them on the main thread with `Take`. Destroying it stops and joins the
/// worker; a read-back that arrives after that is dropped.
template <class Stored, class Record>
class ReadBack {
 public:
  using Convert = std::function<Stored(const Record&)>;

  ReadBack() = default;
  ReadBack(const ReadBack&) = delete;
  ~ReadBack() { *alive_ = false; }

  /// `what` names the records in the line logged when the device's answer is short.
  void Start(const Gpu::Buffer& buffer, int count, Convert convert, std::string what) {
    if (!buffer) return;
    ready_.store(false);
    pending_ = true;
    buffer.ReadAsync([this, alive = alive_, count, convert = std::move(convert),
                      what = std::move(what)](Gpu::Bytes bytes) {
      if (!*alive) return;
      if (bytes.size() < static_cast<size_t>(count) * sizeof(Record)) {
        Log::Info("GPU readback error detected for {}.", what);
        pending_ = false;
        return;
      }
      std::vector<Record> records = Gpu::ListFromBytes<Record>(bytes);
      records.resize(count);
      worker_ = std::jthread([this, records = std::move(records), convert](std::stop_token stop) {
        std::vector<Stored> converted;
        converted.reserve(records.size());
        for (const Record& record : records) {
          if (stop.stop_requested()) return;
          converted.push_back(convert(record));
        }
        result_ = std::move(converted);
        ready_.store(true, std::memory_order_release);
      });
    });
  }

  bool ready() const { return ready_.load(std::memory_order_acquire); }
  /// Started, and neither taken nor failed.
  bool pending() const { return pending_; }
  /// The converted records, once; none before they are ready.
  std::optional<std::vector<Stored>> Take() {
    if (!ready()) return std::nullopt;
    worker_.join();
    ready_.store(false);
    pending_ = false;
    return std::exchange(result_, std::nullopt);
  }

 private:
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  std::optional<std::vector<Stored>> result_;
  std::atomic<bool> ready_ = false;
  bool pending_ = false;  // main thread only
  std::jthread worker_;   // declared last, so it is joined before the rest goes
};

}  // namespace vornly::fur
