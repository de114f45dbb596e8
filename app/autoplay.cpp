/*
 * Plays a batch of bot runs on several threads and turns their outcome into an exit status. Once
 * the options pass, each thread sets up its own game and save folder, then takes run numbers from
 * one shared counter until they run out or a stop signal is seen. Finished runs go to one shared
 * report. After all threads are joined, the record and the summary are written, and the signal is
 * passed on last.
 */
#include "app/autoplay.hpp"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <fstream>
#include <optional>
#include <ostream>
#include <string_view>
#include <thread>
#include <vector>

#include "app/stop_signals.hpp"
#include "game/bot/bot.hpp"
#include "game/bot/bot_folders.hpp"
#include "game/bot/bot_report.hpp"
#include "game/screens/game.hpp"
#include "game/title/characters.hpp"

namespace dw {

namespace {

// Without a chosen mode run i plays entry i % 4, so run 5 plays 梦魇; reordering the entries changes
// which seed meets which mode.
constexpr std::string_view kModes[] = {"病栋", "梦魇", "恶意", "训练"};

// Splits at the first plus sign; a second one stays in the right-hand name, which then has to
// match a character as it stands.
bool ValidPair(const std::string& pair) {
  const size_t plus = pair.find('+');
  if (plus == std::string::npos) return false;
  const std::string left = pair.substr(0, plus), right = pair.substr(plus + 1);
  return left != right && FindCharacter(left) && FindCharacter(right);
}

// The script that replays `run`: what it was and how to play it again, the bot's commands, and
// the fate points it ended with, which the whole path decides.
std::string RecordedScript(const BotRun& run, const std::string& givenPair, const std::string& commands) {
  const std::string how = run.ended == "death" ? "death to " + run.killer
                          : run.ending.empty() ? run.ended
                                               : run.ended + " " + run.ending;
  const std::string seed = std::to_string(run.seed);
  // The driver skips lines that start with #, so only the commands and the closing expect-state
  // act on replay. The commands have to end in a line break, because the next comment line is
  // appended straight to them.
  return "# The bot's run of " + run.mode + " with " + run.pair + ", seed " + seed + ": " + how + " after " +
         std::to_string(run.days) + " days and " + std::to_string(run.battlesWon) + " battles won.\n"
         "# Recorded by: dreamward --autoplay 1 --mode " + run.mode + (givenPair.empty() ? "" : " --pair " + givenPair) +
         " --seed " + seed + " --record FILE\n"
         "# Replayed by: dreamward --headless FILE --adverts simulated --save-dir EMPTY_FOLDER (in the window,\n"
         "# dreamward --script FILE --adverts simulated --save-dir EMPTY_FOLDER --frames 1 also saves its\n"
         "# screenshots into the current folder).\n"
         "# adverts: simulated\n" +
         commands + "# Back on the title: the run is over.\nexpect-state /GlobalDate/FatePoint " +
         std::to_string(run.fatePoints) + "\n";
}

}  // namespace

int RunAutoplay(const AutoplayOptions& options, std::ostream& out, std::ostream& errors) {
  if (!options.mode.empty() && std::find(std::begin(kModes), std::end(kModes), options.mode) == std::end(kModes)) {
    errors << "dreamward: there is no mode \"" << options.mode << "\"; the modes are 病栋, 梦魇, 恶意 and 训练\n";
    return 2;
  }
  if (!options.pair.empty() && !ValidPair(options.pair)) {
    errors << "dreamward: \"" << options.pair << "\" is not a pair: name two different characters as LEFT+RIGHT (";
    for (const Character& character : Characters())
      errors << character.Name << (&character == &Characters().back() ? ")\n" : ", ");
    return 2;
  }
  if (!options.record.empty() && options.runs != 1) {
    errors << "dreamward: --record writes down one run: use it with --autoplay 1\n";
    return 2;
  }
  const auto started = std::chrono::steady_clock::now();
  // Before the players start, so that they hold the signals back too.
  StopSignals signals;
  const std::filesystem::path root = BotFoldersRoot();
  RemoveLeftBotFolders(root);
  const size_t count = static_cast<size_t>(std::max(options.runs, 0));
  BotRecord record;
  std::optional<BotRun> recorded;
  BotReport report(out);
  unsigned threads = options.threads ? options.threads : std::max(1u, std::thread::hardware_concurrency());
  // No more players than runs, but at least one: 3 runs on 8 cores start 3 players, and 0 runs
  // still start one, which loads the data and so can still find it broken.
  threads = static_cast<unsigned>(std::min<size_t>(threads, std::max<size_t>(count, 1)));
  std::atomic<size_t> next{0};
  std::atomic<bool> broken{false};
  std::vector<std::thread> players;
  for (unsigned player = 0; player < threads; ++player) {
    // The player number is captured by value because the loop changes it; the rest is captured by
    // reference and outlives the threads, which are joined below.
    players.emplace_back([&, player] {
      const auto saves = BotFolder(root, ::getpid(), player);
      {
        // The bot watches the rewarded videos it is offered: it plays with the simulated provider.
        Game game(GameOptions{options.data, options.mod, saves, options.seed, true});
        std::vector<std::string> problems;
        if (!game.Load(problems)) {
          broken = true;
          return;
        }
        Bot bot(game);
        if (!options.record.empty()) bot.Record(&record);
        // Runs are independent: which player plays one does not change how it goes. A signal stops
        // the players between runs, so that every run begun is reported and its folder removed.
        for (size_t i; !signals.Stop() && (i = next++) < count;) {
          const std::string mode = options.mode.empty() ? std::string(kModes[i % std::size(kModes)]) : options.mode;
          const BotRun run = bot.Play(options.seed + i, mode, options.pair);
          report.Add(i, run);
          // Needs no lock: a record means one run and so one player, and the value is read only
          // after the join.
          if (!options.record.empty()) recorded = run;  // --record plays one run
        }
        game.Close();
      }
      // The brace above has destroyed the bot and the game, so neither still uses the folder when
      // it goes.
      std::error_code ec;
      std::filesystem::remove_all(saves, ec);
    });
  }
  for (std::thread& player : players) player.join();
  if (broken) {
    errors << "dreamward: the game's data is broken (see --check-content); the bot cannot play\n";
    return 1;
  }
  bool failed = report.AnyFailed();
  // Empty when a signal came before the run began; no record file is touched then.
  if (recorded) {
    std::ofstream file(options.record, std::ios::binary);
    file << RecordedScript(*recorded, options.pair, record.Take());
    // A stream that failed to open or to write stays failed, so this one check covers every step.
    if (!file.flush()) {
      errors << "dreamward: cannot write the record " << options.record.string() << "\n";
      failed = true;
    }
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  out << report.Summary(seconds, signals.Caught() != 0) << "\n";
  out.flush();
  signals.PassOn();
  return failed || signals.Caught() ? 1 : 0;
}

}  // namespace dw
