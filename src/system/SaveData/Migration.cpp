/*
 * Runs, in order, the batches that a save has not been through yet, starting from the number kept
 * in the save itself and raising it after each one. A batch moves values from legacy keys to
 * current ones.
 */
#include "system/SaveData/Migration.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

const std::string BATCH_KEY = "System.MigrationNo";

/// The value of a legacy key, which is marked for deletion.
SaveValue take(SaveMap& data, const std::string& key, const SaveValue& ifAbsent) {
  return data.has(key) ? std::exchange(data.edit(key), nullptr) : ifAbsent;
}

void doBatch000(SaveMap& data) {
  // The inner take() runs first, so lastAppData is nulled even when System.LastAppData supplies
  // the value.
  data.set("System.LastLaunch", take(data, "System.LastAppData", take(data, "lastAppData", 0)));
  data.set("System.EventUserKubun", take(data, "event_user_kubun", 0));
  data.set("System.VqPushFlg", take(data, "pushFlg", 0).toNumber() == 1);
  data.set("System.NoAds", take(data, "noad", 0).toNumber() == 1);
  data.set("System.KVUserId", take(data, "system_kv_user_id", ""));
  data.set("System.RefundCount", take(data, "system_refund_count", 0));
}

constexpr std::array batchList{doBatch000};

}  // namespace

SaveMap& Migration::migrate(SaveMap& data) {
  // A save without the number starts at 0, as does a negative one; at 1 the single batch is
  // skipped.
  for (std::size_t batchNo = std::max(0, data.get(BATCH_KEY).toInt()); batchNo < batchList.size(); ++batchNo) {
    batchList[batchNo](data);
    data.set(BATCH_KEY, batchNo + 1);
  }
  return data;
}
