/*
 * Answers the game's requests from memory, through tables from path to handler. The transfer
 * handlers share one map of saves: one request makes the codes, another uploads a save under them,
 * and others fetch it, compare it or clear it. The service handlers keep no state and give the
 * same answer each time. allEndpoints() joins both tables.
 */
#include <random>

#include "server/StandInServer.h"

namespace {

using Fields = StandInServer::Fields;

const std::string REFUSED = "res_stat=ng";

// Takes the fields by value to set its own res_stat, which replaces one already there.
std::string accept(Fields fields = {}) {
  fields["res_stat"] = "ok";
  return StandInServer::encodeForm(fields);
}

std::string makeCode(std::size_t length) {
  // Has no 0, 1, i, l or o, characters that are easily confused when read.
  constexpr std::string_view LETTERS = "23456789abcdefghjkmnpqrstuvwxyz";
  std::random_device random;
  std::string code(length, ' ');
  for (char& letter : code) letter = LETTERS[random() % LETTERS.size()];
  return code;
}

}  // namespace

StandInServer::Endpoints transferEndpoints() {
  // By save key and id. Empty before the upload, and after a cancel or a completed import.
  using Saves = std::map<std::pair<std::string, std::string>, std::string>;
  // The handlers each hold a share of the map, so it lives as long as they do. A further call of
  // this function makes a new, empty map.
  const auto saves = std::make_shared<Saves>();
  // Wraps a handler so that it runs only for a known pair of codes and a non-empty app_id. It gets
  // the stored save by reference, so assigning to it changes the map.
  const auto withSave = [saves](const std::function<std::string(Fields&, std::string & save)>& handle) {
    return [saves, handle](Fields request) {
      const auto found = saves->find({request["savekey"], request["rand_id"]});
      return found == saves->end() || request["app_id"].empty() ? REFUSED : handle(request, found->second);
    };
  };
  // Clears the text but keeps the entry, so the codes stay known: a fetch is then refused, while a
  // new upload under them is accepted.
  const auto forget = withSave([](Fields&, std::string& save) { return save.clear(), accept(); });

  return {
      {"/ikou_ver2/get_savekey.php",
       [saves](Fields request) {
         if (request["app_id"].empty() || request["kv_user_id"].empty()) return REFUSED;
         const auto [savekey, id] = saves->insert({{makeCode(8), makeCode(4)}, ""}).first->first;
         return accept({{"savekey", savekey}, {"rand_id", id}});
       }},
      {"/ikou_ver2/save_json.php", withSave([](Fields& request, std::string& save) {
         save = request["jsonStr"];
         return accept({{"savekey", request["savekey"]}, {"rand_id", request["rand_id"]}});
       })},
      {"/ikou_ver2/save_get.php", withSave([](Fields& request, std::string& save) {
         if (save.empty()) return REFUSED;
         return accept({{"savekey", request["savekey"]}, {"rand_id", request["rand_id"]}, {"jsonStr", save}});
       })},
      {"/ikou_ver2/save_check.php",
       withSave([](Fields& request, std::string& save) { return request["jsonStr"] == save ? accept() : REFUSED; })},
      {"/ikou_ver2/save_can.php", forget},
      {"/ikou_ver2/save_comp.php", forget},
  };
}

StandInServer::Endpoints serviceEndpoints() {
  // The body is copied into the handler, as the argument is gone by the time a request comes.
  const auto fixed = [](const std::string& body) { return [body](const Fields&) { return body; }; };
  const auto page = [&](const std::string& title, const std::string& text) {
    return fixed("<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>" + title + "</title></head><body><p>" +
                 text + "</p><p><a href=\"/kv-tamrick\">くわしく見る</a></p></body></html>");
  };
  Fields unitIds;
  // Makes eight fields, such as max_re_ios=re-ios and max_rec_and=rec-and.
  for (const std::string unit : {"re", "in", "ban", "rec"}) {
    for (const std::string os : {"ios", "and"}) unitIds["max_" + unit + "_" + os] = unit + "-" + os;
  }
  return {
      {"/api_v1/get_max.php", fixed(StandInServer::encodeForm(unitIds))},
      {"/api_v1/get_shinsei.php", fixed("sinsei_v_no=0")},
      {"/tenjin/get_tenjin_stat.php", fixed("1")},
      {"/install/tamrick_install.php", fixed("ok")},
      {"/api_v1/send_event_ver2.php", fixed("ok")},
      {"/api/v1/firebase_token", fixed("ok")},
      {"/APN/regist.php", fixed("ok")},
      {"/app_cm/300x250_disp_ver2.php", page("おしらせ", "背が高すぎる少年の、おかしな毎日。")},
      {"/prof/index_ver3.php", page("おすすめアプリ", "タムリック ― 長身ギャグパズル")},
      {"/kv-tamrick", page("タムリック", "アプリのページです。")},
      {"/kv-friend", page("友だち追加", "友だち追加のページです。")},
      {"/api_v1/review.php", page("レビュー", "ストアのレビューのページです。")},
      {"/app_p/privacy.html", page("プライバシーポリシー", "テスト用のサーバーです。")},
  };
}

StandInServer::Endpoints allEndpoints() {
  auto endpoints = transferEndpoints();
  endpoints.merge(serviceEndpoints());
  return endpoints;
}
