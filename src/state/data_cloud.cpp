// The cloud copy of the profile: the payload (the stored settings text and
// every slot's text, as the JSON of a StringArray in UTF-8), writing it
// through the game service and adopting one that comes back.
//
// A payload is outside input that would replace the whole local profile, so
// it is read whole before anything of it is used: every text must parse as
// the record it stands for, or the payload is refused and nothing changes.
#include <zstd.h>

#include <algorithm>
#include <array>
#include <cctype>

#include "platform/device.h"
#include "platform/files.h"
#include "platform/key_value_store.h"
#include "state/custom_debug.h"
#include "state/data.h"
#include "state/json_fields.h"
#include "state/json_writer.h"
#include "state/language_controller.h"
#include "state/social_platforms_controller.h"

std::string Data::_cloudLoadError;

namespace {

// The player's company of a slot record, to tell a slot continued elsewhere
// from a slot that now holds another game.
std::string CompanyOf(const Data::SaveObject& s) {
  const std::string* name = s.Strings.Find("CompanyName");
  return name ? *name : std::string();
}

// "major.minor.patch" as numbers; false for any other shape.
bool VersionNumbers(std::string_view text, std::array<long, 3>& out) {
  size_t part = 0, digits = 0;
  out = {0, 0, 0};
  for (char c : text) {
    if (c == '.') {
      if (digits == 0 || ++part > 2) return false;
      digits = 0;
    } else if (std::isdigit(static_cast<unsigned char>(c)) && digits < 9) {
      out[part] = out[part] * 10 + (c - '0');
      ++digits;
    } else {
      return false;
    }
  }
  return part == 2 && digits > 0;
}

// Whether a slot was written by a later version of the game than this one,
// whose texts this version may misread.
bool FromNewerVersion(const Data::SaveObject& slot) {
  const std::string* version = slot.Strings.Find("SaveVersion");
  std::array<long, 3> theirs{}, ours{};
  return version && VersionNumbers(*version, theirs) && VersionNumbers(Device::ApplicationVersion(), ours) &&
         theirs > ours;
}
}  // namespace

namespace {
// A payload is written compressed (a zstd frame of the JSON text): a profile
// whose slots grow for a hundred game years still fits the service's cap.
// Payloads written before are the JSON text itself and stay readable.
constexpr uint8_t kZstdMagic[4] = {0x28, 0xB5, 0x2F, 0xFD};
constexpr int kCompressionLevel = 9;
// No real profile comes near this unpacked; a frame claiming more is refused
// before anything is allocated for it.
constexpr unsigned long long kMaxUnpackedBytes = 512ull << 20;

bool Compressed(std::span<const uint8_t> bytes) {
  return bytes.size() >= 4 && std::equal(std::begin(kZstdMagic), std::end(kZstdMagic), bytes.begin());
}

bool Unpack(std::span<const uint8_t> bytes, std::string& text, std::string& error) {
  const unsigned long long size = ZSTD_getFrameContentSize(bytes.data(), bytes.size());
  if (size == ZSTD_CONTENTSIZE_ERROR || size == ZSTD_CONTENTSIZE_UNKNOWN || size > kMaxUnpackedBytes) {
    error = "the compressed payload is damaged or too big";
    return false;
  }
  text.resize(static_cast<size_t>(size));
  const size_t got = ZSTD_decompress(text.data(), text.size(), bytes.data(), bytes.size());
  if (ZSTD_isError(got) || got != size) {
    error = std::string("the compressed payload cannot be unpacked: ") +
            (ZSTD_isError(got) ? ZSTD_getErrorName(got) : "it is cut short");
    return false;
  }
  return true;
}
}  // namespace

std::vector<uint8_t> Data::ConvertSaveDataToBytes(const std::vector<std::string>& files) {
  JsonWriter w;
  WriteJson(w, StringArray{files});
  const std::string& text = w.Text();
  std::vector<uint8_t> packed(ZSTD_compressBound(text.size()));
  const size_t size = ZSTD_compress(packed.data(), packed.size(), text.data(), text.size(), kCompressionLevel);
  if (ZSTD_isError(size)) return std::vector<uint8_t>(text.begin(), text.end());  // the plain form reads too
  packed.resize(size);
  return packed;
}

bool Data::ConvertBytesToSaveData(std::span<const uint8_t> bytes, std::vector<std::string>& files, std::string& error) {
  try {
    Json j;
    std::string unpacked;
    if (Compressed(bytes) && !Unpack(bytes, unpacked, error)) return false;
    std::string_view text = Compressed(bytes)
                                ? std::string_view(unpacked)
                                : std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (!JsonFields::ParseText(text, j, error)) return false;
    StringArray list;
    if (!ReadJson(j, list, error, "")) {
      error = JsonFields::TopLevelError(error);
      return false;
    }
    files = std::move(list.value);
    return true;
  } catch (const std::exception& e) {
    error = e.what();
    return false;
  }
}

std::vector<std::string> Data::StoredTextsForCloud() {
  KeyValueStore& store = KeyValueStore::Instance();
  std::vector<std::string> texts;
  texts.push_back(store.GetString("settings", ""));
  const int count = StoredSlotCount();
  for (int n = 0; n < count; ++n) texts.push_back(store.GetString(Data::SaveKey(n), ""));
  return texts;
}

bool Data::ReadCloudPayload(std::span<const uint8_t> bytes, CloudPayload& out, std::string& error) {
  CloudPayload payload;
  if (!ConvertBytesToSaveData(bytes, payload.texts, error)) {
    error = "not a cloud copy: " + error;
    return false;
  }
  if (payload.texts.empty()) {
    error = "the cloud copy is empty";
    return false;
  }
  std::string inner;
  if (!ParseSettingsObject(payload.texts[0], payload.settings, inner)) {
    error = "its settings cannot be read: " + inner;
    return false;
  }
  for (size_t k = 1; k < payload.texts.size(); ++k) {
    const std::string& text = payload.texts[k];
    // An empty text stands for a slot that had never been written.
    const bool blank =
        std::all_of(text.begin(), text.end(), [](char c) { return std::isspace(static_cast<unsigned char>(c)); });
    if (blank) {
      payload.slotPresent.push_back(false);
      continue;
    }
    SaveObject slot;
    if (!ParseSaveObject(text, slot, inner)) {
      error = "its slot " + std::to_string(k - 1) + " cannot be read: " + inner;
      return false;
    }
    if (FromNewerVersion(slot)) {
      error = "its slot " + std::to_string(k - 1) + " was saved by a newer version of the game";
      return false;
    }
    payload.slotPresent.push_back(true);
  }
  out = std::move(payload);
  return true;
}

Data::CloudLoad Data::LoadFromCloud(std::string_view text) {
  const bool blank =
      std::all_of(text.begin(), text.end(), [](char c) { return std::isspace(static_cast<unsigned char>(c)); });
  if (blank) return CloudLoad::NoBytes;
  return LoadFromCloud(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

Data::CloudLoad Data::LoadFromCloud(std::span<const uint8_t> bytes) {
  _cloudLoadError.clear();
  auto refuse = [](CloudLoad why, std::string text) {
    _cloudLoadError = std::move(text);
    CustomDebug::Log("Cloud copy not adopted: " + _cloudLoadError);
    return why;
  };
  if (bytes.empty()) return refuse(CloudLoad::NoBytes, "no data");
  if (hooks.currentScene && hooks.currentScene() > 1) return refuse(CloudLoad::GameScreenOpen, "a game is running");

  // A copy that is not taken may still be the only one of some progress:
  // the next write would replace it in the cloud, so a refused or doubtful
  // copy is kept in the store first, as unreadable local texts are.
  const std::string received(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  auto keepAside = [&](const char* name, const char* notice) {
    KeepTextAside(name, received);
    AddNotice(notice);
  };
  if (bytes.size() > kMaxCloudPayloadBytes) {
    CustomDebug::LogFailure("The cloud copy was refused: it is too big");
    keepAside("unreadable-cloud", "notice_cloud_refused");
    return refuse(CloudLoad::TooBig, "it is too big");
  }
  CloudPayload payload;
  std::string error;
  if (!ReadCloudPayload(bytes, payload, error)) {
    if (error == "the cloud copy is empty") return refuse(CloudLoad::Empty, error);
    CustomDebug::LogFailure("The cloud copy was refused: " + error);
    keepAside("unreadable-cloud", "notice_cloud_refused");
    const bool newer = error.find("newer version") != std::string::npos;
    return refuse(newer ? CloudLoad::NewerVersion : CloudLoad::Unreadable, error);
  }
  const int32_t* minutes = payload.settings.IntSettings.Find("Minutes");
  if (!minutes) return refuse(CloudLoad::NoMinutes, "it holds no played minutes");
  if (*minutes < GetIntSetting("Minutes", 0)) return refuse(CloudLoad::LocalIsNewer, "this profile has played longer");
  if (StoredSlotCount() > 0) {
    // Played minutes cannot tell which of two copies within the same minute
    // is newer (a kill soon after the last write); the save counter can.
    // Without readable settings the local minutes are not known at all. A
    // local slot is only replaced by a copy that is surely newer.
    const int64_t* counter = payload.settings.LongSettings.Find("SaveCounter");
    const bool sameMinute = *minutes == GetIntSetting("Minutes", 0);
    if (SettingsWereUnreadable() || (sameMinute && (!counter || *counter <= GetLongSetting("SaveCounter", 0)))) {
      if (payload.texts != StoredTextsForCloud()) keepAside("kept-cloud", "notice_cloud_kept");
      return refuse(CloudLoad::NotNewer, "it is not newer than this profile");
    }
  }

  // Which local slots the copy replaces by a different game text: their
  // month backups belong to what was there before and must not be restored
  // into the adopted slot; their logo files only stay for the same company.
  KeyValueStore& store = KeyValueStore::Instance();
  const int slots = static_cast<int>(payload.slotPresent.size());
  std::vector<bool> changed(static_cast<size_t>(slots), false);
  std::vector<bool> dropLogo(static_cast<size_t>(slots), false);
  for (int k = 0; k < slots; ++k) {
    const std::optional<std::string> local = store.GetString(Data::SaveKey(k));
    const std::string& incoming = payload.texts[static_cast<size_t>(k) + 1];
    if (local && *local == incoming) continue;
    changed[static_cast<size_t>(k)] = true;
    SaveObject localSlot, cloudSlot;
    std::string ignored;
    const bool sameCompany = local && payload.slotPresent[static_cast<size_t>(k)] &&
                             ParseSaveObject(*local, localSlot, ignored) &&
                             ParseSaveObject(incoming, cloudSlot, ignored) && !CompanyOf(localSlot).empty() &&
                             CompanyOf(localSlot) == CompanyOf(cloudSlot);
    dropLogo[static_cast<size_t>(k)] = !sameCompany;
  }

  const bool written = store.Transaction([&] {
    if (!store.SetString("settings", payload.texts[0])) return false;
    for (int k = 0; k < slots; ++k) {
      const bool ok = payload.slotPresent[static_cast<size_t>(k)]
                          ? store.SetString(Data::SaveKey(k), payload.texts[static_cast<size_t>(k) + 1])
                          : store.DeleteKey(Data::SaveKey(k));
      if (!ok) return false;
      if (changed[static_cast<size_t>(k)] && !store.DeleteKey(Data::MonthBackupKey(k))) return false;
    }
    return true;
  });
  if (!written) {
    CustomDebug::LogFailure("The cloud copy could not be stored; the local profile is unchanged");
    return refuse(CloudLoad::WriteFailed, "it could not be stored");
  }
  for (int k = 0; k < slots; ++k)
    if (dropLogo[static_cast<size_t>(k)]) Files::Delete(LogoFilePath(k));

  _settings = std::move(payload.settings);
  _unreadableSettingsKey.clear();  // the adopted settings replace them; the kept copy stays
  ForgetUnresolvedDamage();
  CheckStoredSlots();
  _saveId = GetIntSetting("SaveId", 0);
  Language = GetIntSetting("Language", 0);
  LanguageController::UpdateLanguage();
  LoadSave(_saveId);
  ApplyCompanyNameSettings();

  if (hooks.mainMenuExists && hooks.mainMenuExists() && hooks.showCloudSaveIcon) hooks.showCloudSaveIcon(true);
  if (hooks.currentScene && hooks.currentScene() == 1 && hooks.loadScene) hooks.loadScene("SampleScene");
  return CloudLoad::Adopted;
}

void Data::SaveToCloud() {
  if (ProfileDamaged() && !_cloudOverwriteAllowed) {
    // What could not be read would go into the copy as it is (or as
    // nothing): the cloud copy may be the good one.
    CustomDebug::Log("Cloud copy not written: this profile could not be read whole");
    AddNotice("notice_cloud_write_held");
    return;
  }
  // A profile without a game has nothing to load back, and its copy could
  // replace a real one: none is written unless the player chose this profile
  // for the cloud (the settings' button says why).
  if (StoredSlotCount() == 0 && !_cloudOverwriteAllowed) {
    CustomDebug::Log("Cloud copy not written: this profile has no game");
    return;
  }
  const std::vector<uint8_t> bytes = ConvertSaveDataToBytes(StoredTextsForCloud());
  CustomDebug::Log("Game data size: " + std::to_string(bytes.size() / 1024) + "kb");
  if (!SocialPlatformsController::Instance) {
    CustomDebug::Log("Client is null");
    return;
  }
  SocialPlatformsController::Instance->OpenSavedGameForWriting(bytes, GetIntSetting("Minutes", 0));
}
