// A child process plays with a profile of several big slots (1 to 2 MB each):
// it saves and backs up, switches slots, makes and deletes slots, writes the
// cloud copy and adopts it, and is killed at a random moment, over and over.
// Before each step it tells the parent what the store and the cloud will
// hold once the step is done, and after it that the step is done (the save
// is acknowledged once the store's worker thread has written it). After each kill the parent reads everything the child
// left: every stored text and every cloud copy must parse, and the profile
// must be the one of the last acknowledged step or of the step under way,
// never older and never a mix.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <optional>
#include <random>
#include <sstream>

#include "platform/device.h"
#include "platform/files.h"
#include "platform/game_service.h"
#include "platform/key_value_store.h"
#include "state/custom_debug.h"
#include "state/data.h"
#include "state/social_platforms_controller.h"
#include "test_support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

// The kills are shared out over lanes, each a test of its own with its own
// profile, so that the test runner runs them side by side: every kill costs
// a child start and the reading of megabytes of text, about a second on a
// busy machine. 40 lanes of 13 kills make 520 in all, each lane with every
// kind of step once and then five kills at random moments.
constexpr int kLanes = 40;
constexpr int kKillsPerLane = 13;
constexpr int kMaxSlots = 3;

// The steps a child takes. Each lane's first children take one of each
// first and are killed as soon as it was acknowledged, so every kind of step
// is known to have been done in every lane (a profile of one slot fits into
// the cloud copy, which the next child then adopts).
enum class Step { Create, Backup, Switch, CloudWrite, Adopt, Refuse, Delete, Save, Random };
constexpr Step kFirstSteps[] = {Step::Create,     Step::Backup, Step::Switch, Step::Delete,
                                Step::CloudWrite, Step::Adopt,  Step::Save,   Step::Refuse};
static_assert(kKillsPerLane > static_cast<int>(std::size(kFirstSteps)), "every lane also kills at random moments");

// What the test follows of a slot: which game it is and how often it was saved.
struct SlotMark {
  int32_t ident = 0;
  int32_t counter = 0;
  bool operator==(const SlotMark&) const = default;
};

// The profile in the store and the newest cloud copy, as far as the test
// follows them.
struct World {
  std::vector<SlotMark> slots;
  int32_t minutes = 1;
  bool cloud = false;  // whether a cloud copy exists
  int32_t cloudMinutes = 0;
  std::vector<SlotMark> cloudSlots;
  bool operator==(const World&) const = default;
};

std::string Describe(const World& w) {
  std::ostringstream out;
  out << w.slots.size() << ' ';
  for (const SlotMark& s : w.slots) out << s.ident << ' ' << s.counter << ' ';
  out << w.minutes << ' ' << w.cloud << ' ' << w.cloudMinutes << ' ' << w.cloudSlots.size();
  for (const SlotMark& s : w.cloudSlots) out << ' ' << s.ident << ' ' << s.counter;
  return out.str();
}

World ReadWorld(std::istringstream& in) {
  World w;
  size_t n = 0;
  in >> n;
  w.slots.resize(n);
  for (SlotMark& s : w.slots) in >> s.ident >> s.counter;
  in >> w.minutes >> w.cloud >> w.cloudMinutes >> n;
  w.cloudSlots.resize(n);
  for (SlotMark& s : w.cloudSlots) in >> s.ident >> s.counter;
  return w;
}

// A slot's size follows from its game, so a slot keeps its size: 1.0, 1.3,
// 1.6 or 1.9 MB. Two small slots fit into a cloud copy, bigger profiles are
// refused as too big, as the service does.
size_t FillerBytes(int32_t ident) { return 1000000u + static_cast<size_t>(ident % 4) * 300000u; }

std::optional<SlotMark> MarkOf(const std::string& text, std::string& error) {
  Data::SaveObject slot;
  if (!Data::ParseSaveObject(text, slot, error)) return std::nullopt;
  const int32_t* ident = slot.Ints.Find("Ident");
  const int32_t* counter = slot.Ints.Find("Counter");
  if (!ident || !counter) {
    error = "a slot without its marks";
    return std::nullopt;
  }
  return SlotMark{*ident, *counter};
}

// ---- The child -------------------------------------------------------------------

class Child {
 public:
  Child(World world, int pipe, uint32_t seed, int32_t firstIdent, const fs::path& cloud)
      : world_(std::move(world)), pipe_(pipe), rng_(seed), nextIdent_(firstIdent), cloud_(cloud) {}

  Step first = Step::Random;

  [[noreturn]] void Run(const fs::path& file) {
    CustomDebug::SetPlatformLogSink([](std::string_view, bool) {});
    KeyValueStore::ReopenAt(file);
    Data::ResetAll();
    Data::ResetSlotState();
    Data::hooks = {};
    Data::hooks.mainMenuExists = [] { return true; };
    Data::hooks.showCloudSaveIcon = [this](bool ok) { icon_ = ok; };
    Device::ForceInternetReachable(1);
    GameService::Install(std::make_unique<FolderGameService>(cloud_));

    Data::SettingsObject settings;
    std::string error;
    if (Data::ParseSettingsObject(KeyValueStore::Instance().GetString("settings", "{}"), settings, error))
      Data::AdoptSettingsRecord(settings);
    Data::SetBoolSetting("load_cloud_save_on_startup", false);  // adoption is a step of its own here
    Data::SetIntSetting("Minutes", world_.minutes);
    SocialPlatformsController controller;
    if (world_.slots.empty()) {
      Create();
    } else {
      Data::LoadSave(std::clamp(Data::GetIntSetting("SaveId", 0), 0, static_cast<int>(world_.slots.size()) - 1));
    }
    Send("R");
    Step step = first;
    for (bool firstDone = false;; firstDone = true, step = Step::Random) {
      if (step == Step::Random) {
        const int roll = std::uniform_int_distribution<int>(0, 99)(rng_);
        step = roll < 12   ? Step::Backup
               : roll < 45 ? Step::Save
               : roll < 58 ? Step::Switch
               : roll < 66 ? Step::Create
               : roll < 74 ? Step::Delete
               : roll < 87 ? Step::CloudWrite
               : roll < 94 ? Step::Adopt
                           : Step::Refuse;
      }
      if (step == Step::Create && world_.slots.size() >= kMaxSlots) step = Step::Delete;
      if (step == Step::Delete && world_.slots.size() <= 1) step = Step::Create;
      switch (step) {
        case Step::Create:
          Create();
          break;
        case Step::Backup:
        case Step::Save:
          SaveStep(step == Step::Backup);
          break;
        case Step::Switch:
          Switch();
          break;
        case Step::CloudWrite:
          CloudWrite();
          break;
        case Step::Adopt:
          Adopt(controller);
          break;
        case Step::Refuse:
          Refuse(controller);
          break;
        case Step::Delete:
        case Step::Random:
          Delete();
          break;
      }
      if (!firstDone) Send("D");
    }
  }

 private:
  void Send(const std::string& line) {
    const std::string text = line + "\n";
    if (write(pipe_, text.data(), text.size()) != static_cast<ssize_t>(text.size())) _exit(3);
  }
  void Intent(const char* step, const World& after) { Send(std::string("I ") + step + " " + Describe(after)); }
  void Ack(bool done, const World& after) {
    if (done) world_ = after;
    Send(done ? "A 1" : "A 0");
  }
  int Loaded() const { return Data::GetIntSetting("SaveId", 0); }
  // A save is written by the store's worker while the child goes on, as in
  // the game; it counts as done once that write has ended (a kill before
  // then may leave either profile, and must leave one of them whole).
  static bool Stored(bool handedOver) { return Data::FinishWrites() && handedOver; }

  void SaveStep(bool withBackup) {
    World after = world_;
    SlotMark& mark = after.slots[static_cast<size_t>(Loaded())];
    ++mark.counter;
    Data::SetInt("Counter", mark.counter);
    Intent(withBackup ? "backup" : "save", after);
    Ack(Stored(withBackup ? Data::MonthBackup() : Data::Save()), after);
  }
  void Switch() {
    const int to = std::uniform_int_distribution<int>(0, static_cast<int>(world_.slots.size()) - 1)(rng_);
    Intent("switch", world_);
    Data::LoadSave(to);
    Ack(Data::HasSaveRecord() && Loaded() == to, world_);
  }
  void Create() {
    World after = world_;
    const int n = static_cast<int>(after.slots.size());
    const SlotMark mark{nextIdent_++, 0};
    after.slots.push_back(mark);
    Data::LoadSave(n);
    Data::SetInt("Ident", mark.ident);
    Data::SetInt("Counter", 0);
    Data::SetString("Filler", std::string(FillerBytes(mark.ident), static_cast<char>('a' + mark.ident % 26)));
    Data::SetIntSetting("SavesAmount", n + 1);
    Intent("create", after);
    Ack(Stored(Data::Save()), after);
  }
  void Delete() {
    World after = world_;
    const int count = static_cast<int>(after.slots.size());
    const int k = std::uniform_int_distribution<int>(0, count - 1)(rng_);
    after.slots.erase(after.slots.begin() + k);
    Intent("delete", after);
    const bool done = Data::DeleteSave(k);
    if (done) Data::ShiftSlotSummaries(k, count);
    Ack(done, after);
  }
  // As the game does when the player leaves: a save with the played
  // minutes, then the cloud copy of what was stored.
  void CloudWrite() {
    World saved = world_;
    ++saved.minutes;
    ++saved.slots[static_cast<size_t>(Loaded())].counter;
    Data::SetIntSetting("Minutes", saved.minutes);
    Data::SetInt("Counter", saved.slots[static_cast<size_t>(Loaded())].counter);
    Intent("save", saved);
    const bool stored = Stored(Data::Save());
    Ack(stored, saved);
    if (!stored) return;
    World after = world_;
    after.cloud = true;
    after.cloudMinutes = after.minutes;
    after.cloudSlots = after.slots;
    Intent("cloud-write", after);
    icon_.reset();
    Data::SaveToCloud();
    Ack(icon_ == true, after);
  }
  // As on a second computer that has played less than the cloud copy: the
  // profile's played minutes (in memory only) fall below the copy's, so the
  // copy is the newer one and replaces the stored slots.
  void Adopt(SocialPlatformsController& controller) {
    World after = world_;
    const bool newer = world_.cloud;
    if (newer) {
      Data::SetIntSetting("Minutes", world_.cloudMinutes - 1);
      after.slots = world_.cloudSlots;
      after.minutes = world_.cloudMinutes;
    }
    Intent("adopt", after);
    controller.lastLoad = Data::CloudLoad::NoBytes;
    controller.OpenSavedGameForLoading(SocialPlatformsController::kSavedGameName);
    const bool adopted = controller.lastLoad == Data::CloudLoad::Adopted;
    Ack(newer == adopted, after);
  }

  // As at a start after a kill that came after the last cloud write: the
  // cloud copy is not newer, so it is refused (and kept aside when it
  // differs); the profile stays as it is.
  void Refuse(SocialPlatformsController& controller) {
    Intent("refuse", world_);
    controller.lastLoad = Data::CloudLoad::NoBytes;
    controller.OpenSavedGameForLoading(SocialPlatformsController::kSavedGameName);
    Ack(controller.lastLoad != Data::CloudLoad::Adopted, world_);
  }

  World world_;
  int pipe_;
  std::mt19937 rng_;
  int32_t nextIdent_;
  fs::path cloud_;
  std::optional<bool> icon_;
};

// ---- The parent's reading of what a killed child left ---------------------------------

class KilledSavesTest : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    oldSink_ = CustomDebug::SetPlatformLogSink([](std::string_view, bool) {});
    KeyValueStore::ReopenAt(dir_.path() / "idle.sqlite3");
  }
  void TearDown() override {
    KeyValueStore::ReopenAt(Device::DataFolder() / "prefs.sqlite3");
    CustomDebug::SetPlatformLogSink(oldSink_);
    Data::ResetAll();
    Data::ResetSlotState();
    Data::hooks = {};
  }

  // The marks of a slot text; a text that read before under the same name
  // is not parsed again (most of a profile is unchanged from kill to kill).
  std::optional<SlotMark> Mark(const std::string& name, const std::string& text, std::string& error) {
    auto it = marks_.find(name);
    if (it != marks_.end() && it->second.first == text) return it->second.second;
    std::optional<SlotMark> mark = MarkOf(text, error);
    if (mark) marks_[name] = {text, *mark};
    return mark;
  }

  // The profile in the store; every slot, backup and settings text must parse.
  std::optional<World> StoredWorld(const fs::path& file, std::string& error) {
    KeyValueStore store(file);
    if (!store.IsOpen()) {
      error = "the store cannot be opened";
      return std::nullopt;
    }
    World w;
    const std::optional<std::string> settingsText = store.GetString("settings");
    if (!settingsText) return w;  // killed before the first save
    Data::SettingsObject settings;
    if (!Data::ParseSettingsObject(*settingsText, settings, error)) return std::nullopt;
    for (const std::string& key : store.Keys()) {
      if (key.rfind("unreadable", 0) == 0) {
        error = "a text could not be read and was put aside: " + key;
        return std::nullopt;
      }
      if (key.rfind("kept-", 0) == 0 && key != "kept-cloud") {
        error = "more than one kept copy of the cloud: " + key;
        return std::nullopt;
      }
      if (key.rfind("save-", 0) != 0 && key.rfind("month_backup-", 0) != 0) continue;
      if (!Mark(key, store.GetString(key, ""), error)) {
        error = key + ": " + error;
        return std::nullopt;
      }
    }
    const int32_t* amount = settings.IntSettings.Find("SavesAmount");
    const int32_t* minutes = settings.IntSettings.Find("Minutes");
    w.minutes = minutes ? *minutes : 0;
    for (int n = 0; amount && n < *amount; ++n) {
      const std::string key = "save-" + std::to_string(n);
      const std::optional<std::string> text = store.GetString(key);
      if (!text) {
        error = key + " of " + std::to_string(*amount) + " slots is missing";
        return std::nullopt;
      }
      w.slots.push_back(Mark(key, *text, error).value_or(SlotMark{-1, -1}));
    }
    return w;
  }

  // What a cloud version holds: its played minutes (from its own settings)
  // and its slots.
  struct CloudVersion {
    std::string bytes;
    int32_t minutes = 0;
    std::vector<SlotMark> slots;
  };

  // The newest cloud copy (most played minutes) into `w`; every version that
  // has its description must read whole and agree with it.
  bool ReadCloud(const fs::path& folder, World& w, std::string& error) {
    const fs::path game = folder / "saved_games" / SocialPlatformsController::kSavedGameName;
    std::error_code ec;
    int64_t best = -1;
    for (const auto& entry : fs::directory_iterator(game, ec)) {
      if (entry.path().extension() != ".json") continue;
      const std::string name = entry.path().stem().string();
      const std::optional<std::string> meta = Files::ReadText(entry.path());
      const std::optional<std::string> bytes = Files::ReadText(fs::path(entry.path()).replace_extension(".bin"));
      if (!bytes) continue;  // a version half removed: the service skips it
      const Json j = meta ? Json::parse(*meta, nullptr, false) : Json();
      if (!j.is_object() || !j.contains("minutes") || !j["minutes"].is_number_integer()) {
        error = "cloud version " + name + ": its description cannot be read";
        return false;
      }
      CloudVersion& version = cloud_[name];
      if (version.bytes != *bytes) {
        Data::CloudPayload payload;
        if (!Data::ReadCloudPayload(
                std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes->data()), bytes->size()), payload,
                error)) {
          cloud_.erase(name);
          error = "cloud version " + name + ": " + error;
          return false;
        }
        const int32_t* minutes = payload.settings.IntSettings.Find("Minutes");
        const int32_t* amount = payload.settings.IntSettings.Find("SavesAmount");
        version = {*bytes, minutes ? *minutes : -1, {}};
        for (int n = 0; amount && n < *amount && static_cast<size_t>(n) + 1 < payload.texts.size(); ++n)
          version.slots.push_back(MarkOf(payload.texts[static_cast<size_t>(n) + 1], error).value_or(SlotMark{-1, -1}));
      }
      if (version.minutes != j["minutes"].get<int64_t>()) {
        error = "cloud version " + name + ": its description and its settings disagree on the minutes";
        return false;
      }
      if (version.minutes <= best) continue;
      best = version.minutes;
      w.cloud = true;
      w.cloudMinutes = version.minutes;
      w.cloudSlots = version.slots;
    }
    return true;
  }

  // The files of the saved games that are not a whole version.
  static std::vector<std::string> Orphans(const fs::path& folder) {
    std::vector<std::string> out;
    std::error_code ec;
    for (const auto& entry :
         fs::directory_iterator(folder / "saved_games" / SocialPlatformsController::kSavedGameName, ec)) {
      const fs::path& p = entry.path();
      const std::string other = p.extension() == ".bin" ? ".json" : ".bin";
      if ((p.extension() != ".bin" && p.extension() != ".json") || !fs::exists(fs::path(p).replace_extension(other)))
        out.push_back(p.filename().string());
    }
    return out;
  }

  TempDir dir_;
  CustomDebug::Sink oldSink_;
  std::map<std::string, std::pair<std::string, SlotMark>> marks_;
  std::map<std::string, CloudVersion> cloud_;
};

TEST_P(KilledSavesTest, EveryAcknowledgedSaveSurvivesAKillAndEveryTextParses) {
  const fs::path file = dir_.path() / "killed.sqlite3";
  const fs::path cloud = dir_.path() / "cloud";
  std::mt19937 rng(20120101u + static_cast<uint32_t>(GetParam()));
  World world;
  int kills = 0, underWay = 0;
  std::map<std::string, int> steps;  // acknowledged steps by name
  const auto start = std::chrono::steady_clock::now();
  for (int round = 0; round < kKillsPerLane; ++round) {
    const Step first = round < static_cast<int>(std::size(kFirstSteps)) ? kFirstSteps[round] : Step::Random;
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(fds[0]);
      Child child(world, fds[1], static_cast<uint32_t>(rng()), round * 1000, cloud);
      child.first = first;
      child.Run(file);
    }
    close(fds[1]);
    // Wait for the child to be under way (and for its first step, when it
    // has one), then kill it at a random moment.
    std::string lines;
    char buf[4096];
    const auto under_way = [&] {
      const size_t ready = lines.find("R\n");
      return ready != std::string::npos && (first == Step::Random || lines.find("D\n", ready) != std::string::npos);
    };
    while (!under_way()) {
      const ssize_t got = read(fds[0], buf, sizeof buf);
      if (got <= 0) break;
      lines.append(buf, static_cast<size_t>(got));
    }
    if (first == Step::Random) usleep(static_cast<useconds_t>(std::uniform_int_distribution<int>(0, 250000)(rng)));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child ended by itself: " << status;
    ++kills;
    for (ssize_t got; (got = read(fds[0], buf, sizeof buf)) > 0;) lines.append(buf, static_cast<size_t>(got));
    close(fds[0]);

    // Follow the acknowledged steps; at most the last step is still under way.
    World acknowledged = world;
    std::optional<World> pending;
    std::string pendingStep;
    std::istringstream in(lines);
    for (std::string line; std::getline(in, line);) {
      std::istringstream words(line);
      std::string kind;
      words >> kind;
      if (kind == "I") {
        words >> pendingStep;
        pending = ReadWorld(words);
      } else if (kind == "A") {
        int done = 0;
        words >> done;
        ASSERT_TRUE(pending.has_value()) << lines;
        if (done) {
          acknowledged = *pending;
          ++steps[pendingStep];
        }
        pending.reset();
      }
    }

    std::string error;
    std::optional<World> found = StoredWorld(file, error);
    ASSERT_TRUE(found.has_value()) << "after kill " << kills << ": " << error;
    ASSERT_TRUE(ReadCloud(cloud, *found, error)) << "after kill " << kills << ": " << error;
    // The next start removes whatever the killed write left.
    FolderGameService{cloud};
    const std::vector<std::string> orphans = Orphans(cloud);
    ASSERT_TRUE(orphans.empty()) << "after kill " << kills << " and a start: " << orphans.front();
    if (*found == acknowledged) {
      world = acknowledged;
    } else {
      ASSERT_TRUE(pending && *found == *pending)
          << "after kill " << kills << " the store and cloud hold " << Describe(*found)
          << "\nbut the last acknowledged step left " << Describe(acknowledged)
          << (pending ? "\nand the step under way leads to " + Describe(*pending) : std::string());
      world = *pending;
      ++underWay;
    }
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::string done;
  for (const auto& [name, count] : steps) done += " " + name + " " + std::to_string(count);
  RecordProperty("kills", kills);
  RecordProperty("acknowledged_steps", done);
  std::printf("[ killed   ] lane %d: %d kills in %.1f s; %d found with the step under way done; acknowledged:%s\n",
              GetParam(), kills, seconds, underWay, done.c_str());
  EXPECT_GE(kills, kKillsPerLane);
  for (const char* step : {"save", "backup", "switch", "create", "delete", "cloud-write", "adopt", "refuse"})
    EXPECT_GT(steps[step], 0) << step << " never acknowledged";
}

INSTANTIATE_TEST_SUITE_P(Lanes, KilledSavesTest, ::testing::Range(0, kLanes));

}  // namespace
