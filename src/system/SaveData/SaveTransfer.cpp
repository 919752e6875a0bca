/*
 * Runs the exchanges with the server as chains of requests, in which each reply handler starts the
 * next step or gives the final answer. Sending obtains codes, stores them in the save, backs the
 * save up and uploads the backup. Importing stages the downloaded save beside the local one and
 * commits it only after a second request has been accepted. Failures along the way reach the
 * caller as a negative answer.
 */
#include "system/SaveData/SaveTransfer.h"

#include <glib.h>

#include "Main.h"
#include "platform/Platform.h"
#include "system/OneSQL.h"
#include "system/Utils/SysUtil.h"

namespace {

// The server is used to the question marks.
constexpr const char* ISSUE_CODES = "ikou_ver2/get_savekey.php?";
constexpr const char* UPLOAD = "ikou_ver2/save_json.php?";
constexpr const char* CANCEL = "ikou_ver2/save_can.php?";
constexpr const char* DOWNLOAD = "ikou_ver2/save_get.php";
constexpr const char* CHECK = "ikou_ver2/save_check.php?";
constexpr const char* COMPLETE = "ikou_ver2/save_comp.php?";

std::string toBase64(const std::string& bytes) {
  // GLib allocates the result, so g_free has to release it.
  const std::unique_ptr<char, decltype(&g_free)> text(
      g_base64_encode(reinterpret_cast<const guchar*>(bytes.data()), bytes.size()), g_free);
  return text.get();
}

/// Passes over what is not Base64; the result is verified as a database anyway.
std::string fromBase64(const std::string& text) {
  gsize size = 0;
  const std::unique_ptr<guchar, decltype(&g_free)> bytes(g_base64_decode(text.c_str(), &size), g_free);
  // Built from a pointer range, the string keeps the zero bytes that a database file contains.
  return {bytes.get(), bytes.get() + size};
}

}  // namespace

SaveTransfer::SaveTransfer(BaseSharedObject& store, OneSQL& files)
    : store(store), files(files), myHTTP(platform::Platform::current().settings.domain) {}

void SaveTransfer::send(const BaseSharedObject::SendAnswer& answer) {
  // This has to come before the store is touched: the steps below clear the stored codes, which a
  // running transfer may still need.
  if (myHTTP.is_setuzokuchu()) return answer(false, "", "");
  if (store.data.get("kv_user_id").toText().empty()) store.data.set("kv_user_id", SysUtil::makeUserId());
  // Clears the codes of an earlier transfer on disk too, so that they do not linger if no new ones
  // are issued.
  if (!storeCodes({})) return answer(false, "", "");
  post(ISSUE_CODES, {{"kv_user_id", store.data.get("kv_user_id").toText()}}, [this, answer](Reply reply) {
    const auto codes = codesOf(std::move(reply));
    codes ? upload(*codes, answer) : answer(false, "", "");
  });
}

void SaveTransfer::upload(const Codes& codes, const BaseSharedObject::SendAnswer& answer) {
  // The order matters: the codes must be flushed before the backup is made, because the backup is
  // what gets uploaded and it has to contain them. A failing step skips the ones after it.
  const auto bytes = storeCodes(codes) && files.backupEXE(true) ? files.readBackup() : std::nullopt;
  if (!bytes) return answer(false, "", "");
  post(UPLOAD, codes, {{"jsonStr", toBase64(*bytes)}}, [answer](Reply reply) {
    const auto confirmed = codesOf(std::move(reply));
    // The caller is given the codes from the upload's reply, not those that were issued before it.
    confirmed ? answer(true, confirmed->savekey, confirmed->rand_id) : answer(false, "", "");
  });
}

void SaveTransfer::cancel(const Codes& codes, const BaseSharedObject::Answer& answer) {
  post(CANCEL, codes, {}, [answer](const Reply& reply) { answer(reply.has_value()); });
}

void SaveTransfer::import(const Codes& codes, const BaseSharedObject::Answer& answer) {
  post(DOWNLOAD, codes, {}, [this, answer](Reply reply) {
    // The reply is copied here, not moved, since jsonStr is still read from it below.
    const auto sent = codesOf(reply);
    const std::string bytes = sent ? fromBase64((*reply)["jsonStr"]) : "";
    // Pending changes are flushed and backed up before anything is staged, so the backup holds the
    // latest local progress. Text that decodes to nothing stops the import before that.
    if (bytes.empty() || !store.flush() || !files.backupEXE(true) ||
        !files.stageImport(bytes, sent->savekey, store.fitsTheGame)) {
      return answer(false);
    }
    checkAndSwap(*sent, bytes, answer);
  });
}

void SaveTransfer::checkAndSwap(const Codes& codes, const std::string& bytes, const BaseSharedObject::Answer& answer) {
  // The decoded bytes are encoded afresh, so the server sees what actually arrived here rather
  // than an echo of its own text.
  post(CHECK, codes, {{"jsonStr", toBase64(bytes)}}, [this, codes, answer](const Reply& reply) {
    if (!reply) {
      // The local save has not been replaced at this point; dropping the staged file is all there
      // is to undo.
      files.discardImport();
      return answer(false);
    }
    if (!files.commitImport()) return answer(false);
    store.torikomiSaikidou = true;
    // The outcome is ignored because the local save has already been replaced, and the import
    // counts as done either way.
    post(COMPLETE, codes, {}, [](const Reply&) {});
    answer(true);
  });
}

bool SaveTransfer::storeCodes(const Codes& codes) {
  store.data.set("savekey", codes.savekey);
  store.data.set("rand_id", codes.rand_id);
  return store.flush();
}

std::optional<SaveTransfer::Codes> SaveTransfer::codesOf(Reply reply) {
  if (!reply) return std::nullopt;
  const Codes codes{(*reply)["savekey"], (*reply)["rand_id"]};
  // Half a pair is useless, so a reply lacking either code is treated like a refused one.
  if (codes.savekey.empty() || codes.rand_id.empty()) return std::nullopt;
  return codes;
}

// A reply counts as accepted only if as_stat reads as the number 1 and res_stat is "ok"; otherwise
// `then` receives nothing. If the request is not taken on, `then` runs before this returns, so
// callers must be ready for an immediate answer.
void SaveTransfer::post(const std::string& path, MyHTTP::Fields fields, const std::function<void(Reply)>& then) {
  fields["app_id"] = std::to_string(Main::appID);
  const bool sent = myHTTP._request(path, fields, [then](MyHTTP::Fields reply) {
    const bool accepted = SaveValue(reply["as_stat"]).toNumber() == 1 && reply["res_stat"] == "ok";
    then(accepted ? Reply(std::move(reply)) : std::nullopt);
  });
  if (!sent) then(std::nullopt);
}

void SaveTransfer::post(const std::string& path, const Codes& codes, MyHTTP::Fields fields,
                        const std::function<void(Reply)>& then) {
  // These overwrite fields of the same name that the caller passed.
  fields["savekey"] = codes.savekey;
  fields["rand_id"] = codes.rand_id;
  post(path, std::move(fields), then);
}
