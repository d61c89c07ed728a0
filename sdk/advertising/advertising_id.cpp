/*
 * Answers an advertising-id request on a worker, combining the persisted id with the
 * limit-tracking setting.
 */
#include "sdk/advertising/advertising_id.h"

#include "sdk/identity/install_id.h"
#include "sdk/task/background.h"

namespace sdk {

LocalAdvertisingId::LocalAdvertisingId(engine::MainThreadDispatcher& mainThread,
                                       std::optional<std::filesystem::path> file, bool limitTracking)
    : mainThread_(mainThread), file_(std::move(file)), limitTracking_(limitTracking) {}

Task<AdvertisingIdInfo> LocalAdvertisingId::RequestAsync() {
  // The path and the flag are copied into the job, so it reads no members from the worker thread.
  return RunInBackground<AdvertisingIdInfo>(worker_, mainThread_, [file = file_, limited = limitTracking_] {
    AdvertisingIdInfo info;
    // A problem with the id is written into the info itself, so callers look for it there.
    info.id = PersistedId(file, RandomUuid, &info.error);
    info.trackingLimited = limited;
    return Outcome<AdvertisingIdInfo>{info, {}};
  });
}

}  // namespace sdk
