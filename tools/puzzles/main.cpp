// cablora-puzzles: makes, checks, packs and draws the game's puzzle packs. One command with the
// subcommands generate, solve, verify, pack, unpack, info and render.
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <map>
#include <string>
#include <vector>

#include "tools/puzzles/generator.h"
#include "tools/puzzles/pack_files.h"
#include "tools/puzzles/pdb_file.h"
#include "tools/puzzles/png_render.h"
#include "tools/puzzles/text_form.h"
#include "tools/puzzles/verification.h"

#ifndef CABLORA_DEFAULT_TILE_STRIP
// Runs the subcommand named by the first argument, looked up in a table of names, help texts and
// functions. The words after it are first sorted into options and plain arguments, which are all a
// command function receives. Commands that read a pack load it whole before using it, and they
// report failures through one helper that prints the message and yields status 2. Status 1 is kept
// for puzzles that verify finds faulty. After a successful command, main still checks that
// standard output was really written.
#define CABLORA_DEFAULT_TILE_STRIP "resources/art/tiles24.gif"
#endif

using namespace puzzles;

namespace {

// The words after the subcommand: `--key value` options, `--flag`s and plain arguments.
struct Arguments {
  // Keys are stored without their dashes. A flag is stored with the value 1, so its presence is
  // what counts.
  std::map<std::string, std::string> options;
  std::vector<std::string> plain;
  bool has(const std::string& key) const { return options.count(key) != 0; }
  // The fallback stands in only for a missing key; an option given with an empty value returns the
  // empty string.
  std::string get(const std::string& key, const std::string& fallback = "") const {
    auto it = options.find(key);
    return it == options.end() ? fallback : it->second;
  }
};

// Starts at index 2, behind the program name and the subcommand. Words that don't begin with two
// dashes are plain arguments, apart from -o.
bool parseArguments(int argc, char** argv, const std::vector<std::string>& flags, Arguments& args) {
  for (int i = 2; i < argc; ++i) {
    // "-o" is short for "--output".
    const std::string word(std::strcmp(argv[i], "-o") == 0 ? "--output" : argv[i]);
    if (word.rfind("--", 0) != 0) {
      args.plain.push_back(word);
      continue;
    }
    std::string key = word.substr(2);
    bool isFlag = key == "help";
    for (const std::string& f : flags) isFlag = isFlag || f == key;
    if (isFlag) {
      args.options.emplace(key, "1");
    } else if (i + 1 < argc) {
      // The next word is taken as the value whatever it looks like, so a value may itself begin
      // with a dash. When an option is repeated, the last value wins.
      args.options.insert_or_assign(key, std::string(argv[++i]));
    } else {
      std::fprintf(stderr, "option --%s needs a value\n", key.c_str());
      return false;
    }
  }
  return true;
}

// Returns the status so that a command can report and leave in one statement.
int fail(const std::string& message) {
  std::fprintf(stderr, "cablora-puzzles: %s\n", message.c_str());
  return 2;
}

// What went to standard output must have arrived: a full disk or a closed pipe fails the run.
int standardOutputCode() {
  // Output is buffered, so a write error may show only at the flush; ferror adds errors from
  // earlier writes.
  if (std::fflush(stdout) == 0 && !std::ferror(stdout)) return 0;
  return fail(std::string("cannot write to standard output (") + std::strerror(errno) + ")");
}

// The whole text must be a number: 12x fails because parsing stops at the x. Empty text needs its
// own test, since strtol would leave the end pointer on the terminator there as well. The value is
// overwritten even on failure, so callers may use it only after true.
bool parseInt(const std::string& text, long low, long high, long& value) {
  char* end = nullptr;
  value = std::strtol(text.c_str(), &end, 10);
  return !text.empty() && *end == '\0' && value >= low && value <= high;
}

// Which puzzles of a pack a command looks at: all, or the one `--index N` (1-based) names.
bool selectedRange(const Arguments& args, const Pack& pack, size_t& first, size_t& last) {
  // The range is 0-based and excludes its end: --index 3 gives first 2 and last 3. Without --index
  // an empty pack succeeds with an empty range, which a caller that needs a puzzle must check for.
  first = 0;
  last = pack.puzzles.size();
  if (!args.has("index")) return true;
  long index = 0;
  if (!parseInt(args.get("index"), 1, static_cast<long>(pack.puzzles.size()), index)) return false;
  first = static_cast<size_t>(index - 1);
  last = first + 1;
  return true;
}

SolveOptions solveOptions(const Arguments& args) {
  SolveOptions options;
  long nodes = 0;
  if (args.has("nodes") && parseInt(args.get("nodes"), 1, 1000000000, nodes)) options.nodeLimit = nodes;
  return options;
}

const char* const kGenerateHelp =
    "usage: cablora-puzzles generate [options] [-o FILE]\n"
    "Generates uniquely solvable puzzles and writes them as a pack: a data file when FILE ends in\n"
    ".pdb, else the text form (to standard output without -o).\n"
    "  --mode standard|wrap   addressing of the board's edges (default standard)\n"
    "  --computers N          computers the network aims for (default 6)\n"
    "  --branching F          0..1: how often growth branches at random (default 0.3)\n"
    "  --empty F              0..0.9: share of empty squares (default 0.5)\n"
    "  --servers N            1..4 (default 1)\n"
    "  --seed N               first seed (default 1); puzzle i uses seed + i\n"
    "  --count N              puzzles to make, 1..255 (default 1)\n"
    "  --slack N|none         turn limit = fewest turns + N (default none: no limit)\n"
    "  --name NAME            the pack's name (default Cablora)\n"
    "  --stats                print timing and repair counts to standard error\n";

// The options are rewritten as one generate line of the text form, so recipes and the command line
// share the same parser. For example, --computers 8 --seed 5 becomes "generate computers 8 seed
// 5".
int commandGenerate(const Arguments& args) {
  std::string line = "generate";
  for (const char* key : {"mode", "computers", "branching", "empty", "servers", "seed", "slack", "count"})
    if (args.has(key)) line += std::string(" ") + key + " " + args.get(key);
  PackSource source;
  std::string error;
  if (!parsePackText(line, source, error)) return fail(error.substr(error.find(": ") + 2));
  if (args.get("name").size() > 31) return fail("--name is longer than the 31 bytes a pack's name holds");
  // The name is set on the header directly and never passes through the line above, which is why
  // its length is tested here.
  if (args.has("name")) source.header.name = args.get("name");
  Pack pack;
  pack.header = source.header;
  const SourceItem& item = source.items.front();
  auto start = std::chrono::steady_clock::now();
  GenerateStats total;
  for (int i = 0; i < item.count; ++i) {
    GenerateParams params = item.params;
    // The first puzzle uses the given seed itself and the third uses seed + 2, so one puzzle of a
    // series can be made again alone from its own seed.
    params.seed += static_cast<uint64_t>(i);
    Puzzle puzzle;
    GenerateStats stats;
    // One failing seed ends the run with nothing written, because the pack is output only after
    // the loop.
    if (!generatePuzzle(params, puzzle, &stats, error))
      return fail("seed " + std::to_string(params.seed) + ": " + error);
    total.attempts += stats.attempts;
    total.repairs += stats.repairs;
    total.searchNodes += stats.searchNodes;
    pack.puzzles.push_back(puzzle);
  }
  // Measured before any output, so the time covers generation alone. The figures go to standard
  // error to keep them out of a pack written to standard output.
  double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  if (args.has("stats"))
    std::fprintf(stderr, "%d puzzles in %.2f ms (%.3f ms each); %d networks grown, %d repairs, %ld search nodes\n",
                 item.count, ms, ms / item.count, total.attempts, total.repairs, total.searchNodes);
  if (!args.has("output")) {
    std::fputs(formatPackText(pack).c_str(), stdout);
    return 0;
  }
  return savePackFile(args.get("output"), pack, error) ? 0 : fail(error);
}

const char* const kSolveHelp =
    "usage: cablora-puzzles solve FILE [--index N] [--nodes N]\n"
    "Counts the solutions of each puzzle of a pack (.pdb or text) under the game's win rule, and\n"
    "prints the verdict, the fewest anticlockwise turns and the solved grid.\n"
    "  --index N   only puzzle N (1-based)\n"
    "  --nodes N   search nodes before a puzzle counts as undecided (default 200000)\n";

// The exit status tells whether the pack could be read and the index found, not how the puzzles
// came out; verify is the command whose status reflects the puzzles.
int commandSolve(const Arguments& args) {
  if (args.plain.size() != 1) return fail("solve takes one file; see solve --help");
  Pack pack;
  std::string error;
  if (!loadPackFile(args.plain[0], pack, error)) return fail(error);
  size_t first = 0, last = 0;
  if (!selectedRange(args, pack, first, last)) return fail("--index is not a puzzle of this pack");
  for (size_t i = first; i < last; ++i) {
    SolveResult r = solvePuzzle(pack.puzzles[i], solveOptions(args));
    std::printf("puzzle %zu: %s", i + 1, verdictName(r.verdict));
    if (r.verdict == Verdict::Malformed) std::printf(" (%s)", r.problem.c_str());
    if (r.verdict == Verdict::Unique) std::printf(", minimum %d turns", r.minimumTurns);
    std::printf(", %ld search nodes%s\n", r.nodes, r.solvedByDeduction ? " (deduction alone)" : "");
    // A grid is printed for several solutions too, but the turn count above is given only when the
    // solution is unique.
    if (r.verdict == Verdict::Unique || r.verdict == Verdict::Several)
      std::fputs(formatGrid(r.solution).c_str(), stdout);
  }
  return 0;
}

const char* const kVerifyHelp =
    "usage: cablora-puzzles verify FILE... [--nodes N]\n"
    "Checks every puzzle: servers well formed, exactly one solution (every tile's orientation\n"
    "forced, up to its symmetry), not solved at the start, and a turn limit of 0 or at least the\n"
    "fewest turns minus one. Prints OK or the faults per puzzle; exit status 1 on any fault,\n"
    "2 when a file cannot be read.\n";

// A faulty puzzle is counted and checking goes on, whereas an unreadable file ends the run at once
// and leaves the files after it unchecked.
int commandVerify(const Arguments& args) {
  if (args.plain.empty()) return fail("verify needs at least one file; see verify --help");
  int faults = 0;
  for (const std::string& path : args.plain) {
    Pack pack;
    std::string error;
    if (!loadPackFile(path, pack, error)) return fail(error);
    for (size_t i = 0; i < pack.puzzles.size(); ++i) {
      Verification v = verifyPuzzle(pack.puzzles[i], solveOptions(args));
      // Counts puzzles, not faults: a puzzle with two faults adds one.
      if (!v.ok()) ++faults;
      std::printf("%s: puzzle %zu: %s\n", path.c_str(), i + 1, v.describe().c_str());
    }
  }
  std::printf("%d puzzle%s with faults\n", faults, faults == 1 ? "" : "s");
  // The count is not returned itself because an exit status keeps only its low eight bits, so 256
  // faulty puzzles would look like success.
  return faults == 0 ? 0 : 1;
}

const char* const kPackHelp =
    "usage: cablora-puzzles pack TEXT [-o FILE.pdb]\n"
    "Writes the puzzles of a text pack or recipe (see tools/puzzles/README.md) into a data file.\n"
    "`generate` lines of a recipe are expanded. Without -o the recipe's `output` line names the\n"
    "file, relative to the recipe's folder.\n";

int commandPack(const Arguments& args) {
  if (args.plain.size() != 1) return fail("pack takes one text file; see pack --help");
  std::vector<uint8_t> bytes;
  std::string error;
  if (!readFileBytes(args.plain[0], bytes, error)) return fail(error);
  PackSource source;
  Pack pack;
  // Parsing fills the source and buildPack turns it into puzzles; the second step is skipped when
  // the first fails, so the error belongs to the step that stopped.
  if (!parsePackText(std::string(bytes.begin(), bytes.end()), source, error) || !buildPack(source, pack, error))
    return fail(args.plain[0] + ": " + error);
  std::string output = args.get("output");
  // -o wins and is used as typed. Otherwise the recipe's folder is put in front: packs/easy.txt
  // with the output line easy.pdb gives packs/easy.pdb, and a recipe path without a slash adds
  // nothing.
  if (output.empty() && !source.output.empty()) {
    std::string dir = args.plain[0];
    size_t slash = dir.find_last_of('/');
    output = (slash == std::string::npos ? "" : dir.substr(0, slash + 1)) + source.output;
  }
  if (output.empty()) return fail("no output file: give -o or an `output` line");
  // Writing comes last, so a recipe that fails to parse or build leaves an existing data file as
  // it was.
  if (!writeFileBytes(output, writePdb(pack), error)) return fail(error);
  std::printf("%s: %zu puzzles\n", output.c_str(), pack.puzzles.size());
  return 0;
}

const char* const kUnpackHelp =
    "usage: cablora-puzzles unpack FILE.pdb [-o TEXT]\n"
    "Writes a data file's container fields and puzzles in the text form (to standard output\n"
    "without -o). `pack` turns the text back into the same bytes.\n";

int commandUnpack(const Arguments& args) {
  if (args.plain.size() != 1) return fail("unpack takes one data file; see unpack --help");
  std::vector<uint8_t> bytes;
  std::string error;
  if (!readFileBytes(args.plain[0], bytes, error)) return fail(error);
  Pack pack;
  // Parses the bytes as a data file directly, whatever the file's name ends in, instead of going
  // through the loader that also takes text packs.
  if (!readPdb(bytes, pack, error)) return fail(args.plain[0] + ": " + error);
  if (!args.has("output")) {
    std::fputs(formatPackText(pack).c_str(), stdout);
    return 0;
  }
  return savePackFile(args.get("output"), pack, error) ? 0 : fail(error);
}

// Container texts may hold any bytes; the listing shows the unprintable ones as \xHH.
std::string printable(const std::string& text) {
  std::string out;
  // Read as unsigned char because plain char may be signed; a byte such as 0xE9 would then be
  // negative and print with extra leading F digits.
  for (unsigned char c : text) {
    if (c >= 0x20 && c < 0x7F) {
      out += static_cast<char>(c);
    } else {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\x%02X", c);
      out += escaped;
    }
  }
  return out;
}

const char* const kInfoHelp =
    "usage: cablora-puzzles info FILE.pdb\n"
    "Prints the container's header, its record list and the puzzle count of record 0.\n";

// Name, type and creator pass through printable, so control bytes stored in a file don't reach the
// terminal.
int commandInfo(const Arguments& args) {
  if (args.plain.size() != 1) return fail("info takes one data file; see info --help");
  std::vector<uint8_t> bytes;
  std::string error;
  if (!readFileBytes(args.plain[0], bytes, error)) return fail(error);
  PdbInfo info;
  if (!readPdbInfo(bytes, info, error)) return fail(args.plain[0] + ": " + error);
  const PackHeader& h = info.header;
  std::printf("file            %s (%zu bytes)\n", args.plain[0].c_str(), bytes.size());
  std::printf("name            %s\n", printable(h.name).c_str());
  std::printf("type/creator    %s/%s\n", printable(h.type).c_str(), printable(h.creator).c_str());
  std::printf("attributes      0x%04X\nversion         %u\n", h.attributes, h.version);
  std::printf("created         %u\nmodified        %u\nbacked up       %u\n", h.created, h.modified, h.backedUp);
  std::printf("modification    %u\nunique-id seed  %u\n", h.modificationNumber, h.uniqueIdSeed);
  std::printf("app/sort info   %u/%u\nnext list       %u\n", info.appInfoOffset, info.sortInfoOffset, info.nextRecordList);
  std::printf("records         %u\nrecord 0        offset %u, %u bytes, attributes 0x%02X, id %u\n",
              info.recordCount, info.record0Offset, info.record0Length, h.recordAttributes, h.recordId);
  std::printf("puzzles         %d\n", info.puzzleCount);
  return 0;
}

const char* const kRenderHelp =
    "usage: cablora-puzzles render FILE [--index N] [--solution] [--art GIF] -o PICTURE.png\n"
    "Draws a puzzle (default the first) as the game shows it, with power recomputed, using the\n"
    "game's tile strip (default " CABLORA_DEFAULT_TILE_STRIP ").\n"
    "  --solution   draw the unique solution instead of the start\n";

int commandRender(const Arguments& args) {
  if (args.plain.size() != 1 || !args.has("output")) return fail("render takes one file and -o; see render --help");
  Pack pack;
  std::string error;
  if (!loadPackFile(args.plain[0], pack, error)) return fail(error);
  size_t first = 0, last = 0;
  // The second test catches an empty pack without --index, where the range is valid but empty and
  // the access below would run past the end.
  if (!selectedRange(args, pack, first, last) || first >= last) return fail("no such puzzle in this pack");
  Puzzle puzzle = pack.puzzles[first];
  if (args.has("solution")) {
    // Solved with the default options. Any verdict but Unique is refused, since there would be no
    // single solution to draw.
    SolveResult r = solvePuzzle(puzzle);
    if (r.verdict != Verdict::Unique) return fail(std::string("no unique solution: ") + verdictName(r.verdict));
    puzzle = r.solution;
  }
  std::vector<uint8_t> strip, png;
  // Unless the build defines another path, the default strip is relative to the current folder, so
  // running from elsewhere needs --art.
  if (!readFileBytes(args.get("art", CABLORA_DEFAULT_TILE_STRIP), strip, error)) return fail(error);
  if (!renderPuzzlePng(puzzle, strip, png, error)) return fail(error);
  return writeFileBytes(args.get("output"), png, error) ? 0 : fail(error);
}

struct Command {
  const char* name;
  const char* help;
  int (*run)(const Arguments&);
  // Names the options that take no value. A flag missing here would swallow the word after it as
  // its value; help is recognised for every command without being listed.
  std::vector<std::string> flags;
};

// A new command needs its entry here and also a line in printUsage, which keeps its own list.
const Command kCommands[] = {
    {"generate", kGenerateHelp, commandGenerate, {"stats"}},
    {"solve", kSolveHelp, commandSolve, {}},
    {"verify", kVerifyHelp, commandVerify, {}},
    {"pack", kPackHelp, commandPack, {}},
    {"unpack", kUnpackHelp, commandUnpack, {}},
    {"info", kInfoHelp, commandInfo, {}},
    {"render", kRenderHelp, commandRender, {"solution"}},
};

void printUsage(FILE* out) {
  std::fputs("usage: cablora-puzzles COMMAND [options]   (COMMAND --help for details)\n"
             "  generate  make uniquely solvable puzzles\n"
             "  solve     count solutions and find the fewest turns\n"
             "  verify    check puzzles for faults\n"
             "  pack      text form or recipe -> data file (.pdb)\n"
             "  unpack    data file -> text form\n"
             "  info      a data file's header and puzzle count\n"
             "  render    a puzzle as a PNG picture\n", out);
}

}  // namespace

int main(int argc, char** argv) {
  // A write past the file-size limit then fails like one on a full disk, with a message, instead of
  // ending the tool midway.
  std::signal(SIGXFSZ, SIG_IGN);
  // The count is tested first because argv[1] may be null. Asking for help prints to standard
  // output with status 0; giving no command prints to standard error with status 2.
  if (argc < 2 || std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0) {
    printUsage(argc < 2 ? stderr : stdout);
    return argc < 2 ? 2 : 0;
  }
  for (const Command& command : kCommands) {
    if (std::strcmp(argv[1], command.name) != 0) continue;
    Arguments args;
    if (!parseArguments(argc, argv, command.flags, args)) return 2;
    // Handled before the command runs, because most commands refuse to start without their file
    // arguments.
    if (args.has("help")) {
      std::fputs(command.help, stdout);
      return 0;
    }
    // The readers report every fault as a message; this is the last guard, for running out of memory.
    try {
      const int code = command.run(args);
      // Output is checked only after success, so a command's own status, such as the 1 from
      // verify, is never replaced.
      return code == 0 ? standardOutputCode() : code;
    } catch (const std::exception& failure) {
      return fail(failure.what());
    }
  }
  // Reached only when no command name matched, since each path for a matching one returns.
  printUsage(stderr);
  return 2;
}
