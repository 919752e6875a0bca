/*
 * Holds the save values in memory and writes to the database what has changed. data is the live
 * state and dataLast the state last written; changes() compares the two. flush() writes at once,
 * while flushSoon() hands the changes over and settles them by the next frame. Both move dataLast
 * on only for what was written, so a failed write is found again as a change. While
 * torikomiSaikidou is set, neither writes.
 */
#include "system/MySqlLite.h"

#include <cmath>

#include "runtime/Runtime.h"
#include "system/OneSQL.h"
#include "system/SaveData/SaveTransfer.h"

std::unique_ptr<MySqlLite> MySqlLite::getLocal(const std::string& appPrefix) {
  return std::make_unique<MySqlLite>(appPrefix);
}

MySqlLite::MySqlLite(const std::string& appPrefix)
    : oneSQL(std::make_unique<OneSQL>(appPrefix)), transfer(std::make_unique<SaveTransfer>(*this, *oneSQL)) {
  for (const auto& row : oneSQL->load()) {
    const SaveValue &key = row[0], &text = row[1], &type = row[2];
    if (text.isNull()) continue;
    // Rows without a text or with one that cannot be decoded are passed over, and the rest still
    // load.
    if (auto value = SaveCodec::decode(text.toText(), type.toText())) data.set(key.toText(), std::move(*value));
  }
  // Starting from equal copies keeps the values just loaded from counting as changes.
  dataLast = data;
}

MySqlLite::~MySqlLite() = default;

std::vector<OneSQL::Change> MySqlLite::changes() {
  using Kind = OneSQL::Change::Kind;
  std::vector<OneSQL::Change> changes;
  for (auto& [key, live] : data) {
    auto stored = SaveCodec::encode(live);
    const SaveValue& last = dataLast.get(key);
    // A value now null is a deletion, and one that was null before is an insertion. Going from 5
    // to 7 is an update, and 5 staying 5 yields no change.
    const Kind kind = live.isNull() ? Kind::Delete : last.isNull() ? Kind::Insert : Kind::Update;
    if (kind != Kind::Update || SaveCodec::changed(last, live)) changes.push_back({kind, key, std::move(stored)});
  }
  return changes;
}

bool MySqlLite::flush() {
  if (torikomiSaikidou) return false;
  const auto changes = this->changes();
  if (!oneSQL->write(changes)) return false;
  for (const auto& change : changes) dataLast.set(change.key, data.get(change.key));
  return true;
}

void MySqlLite::flushSoon() {
  if (torikomiSaikidou) return;
  // Any commit under way is made first, as the changes are those since it.
  if (!oneSQL->settle()) return;
  auto changes = this->changes();
  std::vector<std::pair<std::string, SaveValue>> written;
  // The values are copied now because data may move on before the commit ends. If 5 is written and
  // data becomes 6 meanwhile, dataLast gets 5 and the next comparison still finds the 6.
  for (const auto& change : changes) written.emplace_back(change.key, data.get(change.key));
  const auto keep = [this, written = std::move(written)] {
    for (const auto& [key, value] : written) dataLast.set(key, value);
  };
  if (!oneSQL->writeSoon(std::move(changes), keep)) return;
  // The commit has until the next frame, which waits for it, so that a failure is told then as a flush tells it.
  runtime::Runtime& world = runtime::Runtime::current();
  const double rate = world.frameRate();
  // At 60 frames a second the delay is 1000 / 60, rounded to 17 ms. A rate of 0 gives no delay
  // instead of a division by zero.
  world.later(rate > 0 ? std::lround(1000 / rate) : 0, lifetime, [this] { oneSQL->settle(); });
}

bool MySqlLite::backupEXE() { return oneSQL->backupEXE(); }

void MySqlLite::sendSaveData(SendAnswer res_func) { transfer->send(res_func); }

void MySqlLite::sendSaveCan(const std::string& savekey, const std::string& rand_id, Answer res_func) {
  transfer->cancel({savekey, rand_id}, res_func);
}

void MySqlLite::getSaveData(const std::string& savekey, const std::string& rand_id, Answer res_func) {
  transfer->import({savekey, rand_id}, res_func);
}
