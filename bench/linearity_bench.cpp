// Costs that must grow in step with their input: the HTML view's reader and layout, and the puzzle
// tool's text and data-file readers. Each runs on inputs doubling in size, ordinary and hostile; the
// time per character (or byte) should stay flat across the sizes, and the fitted complexity be O(N).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/htmlview/html_document.h"
#include "platform/htmlview/html_layout.h"
#include "tools/puzzles/pdb_file.h"
#include "tools/puzzles/text_form.h"

namespace {

std::u16string repeated(std::u16string_view unit, size_t length) {
  std::u16string text;
  while (text.size() < length) text += unit;
  text.resize(length);
  return text;
}

enum class Page { Prose, UnclosedTags, Ampersands, UnbalancedQuotes };

std::u16string page(Page kind, size_t length) {
  switch (kind) {
    case Page::Prose: return repeated(u"<p>Turn <b>every</b> tile until each computer is <a href=\"x\">powered</a>. ", length);
    case Page::UnclosedTags: return repeated(u"<a", length);
    case Page::Ampersands: return repeated(u"&", length);
    case Page::UnbalancedQuotes: return repeated(u"<a \"> b ", length);
  }
  return {};
}

void htmlView(benchmark::State& state, Page kind) {
  const std::u16string text = page(kind, static_cast<size_t>(state.range(0)));
  for (auto _ : state) {
    device::HtmlDocument document = device::parseHtml(text);
    device::HtmlLayout layout = device::layoutHtml(document, 226);
    benchmark::DoNotOptimize(layout.height);
  }
  state.SetComplexityN(state.range(0));
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

// A text pack of `puzzles` puzzles (the reader takes any number; only building a pack caps it).
std::string textPack(int puzzles) {
  std::string text = "name Linear\n";
  for (int i = 0; i < puzzles; ++i) {
    text += "\npuzzle " + std::to_string(i + 1) + " mode wrap limit 9\n";
    text += ". . S . . . . . . .\n. . ┣ ╴ . . . . . .\n. . ╹ . . . . . . .\n";
    for (int row = 3; row < 9; ++row) text += "┼ ┤ ┬ ┴ ├ ┌ ┐ └ ┘ │\n";
  }
  return text;
}

void puzzleText(benchmark::State& state) {
  const std::string text = textPack(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    puzzles::PackSource source;
    std::string error;
    benchmark::DoNotOptimize(puzzles::parsePackText(text, source, error));
  }
  state.SetComplexityN(state.range(0));
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}

void puzzleDataFile(benchmark::State& state) {
  puzzles::PackSource source;
  std::string error;
  puzzles::parsePackText(textPack(static_cast<int>(state.range(0))), source, error);
  puzzles::Pack pack;
  for (const puzzles::SourceItem& item : source.items) pack.puzzles.push_back(item.puzzle);
  const std::vector<uint8_t> bytes = puzzles::writePdb(pack);
  for (auto _ : state) {
    puzzles::Pack read;
    benchmark::DoNotOptimize(puzzles::readPdb(bytes, read, error));
  }
  state.SetComplexityN(state.range(0));
}

}  // namespace

BENCHMARK_CAPTURE(htmlView, prose, Page::Prose)->RangeMultiplier(2)->Range(1 << 12, 1 << 17)->Complexity(benchmark::oN);
BENCHMARK_CAPTURE(htmlView, unclosed_tags, Page::UnclosedTags)->RangeMultiplier(2)->Range(1 << 12, 1 << 17)->Complexity(benchmark::oN);
BENCHMARK_CAPTURE(htmlView, ampersands, Page::Ampersands)->RangeMultiplier(2)->Range(1 << 12, 1 << 17)->Complexity(benchmark::oN);
BENCHMARK_CAPTURE(htmlView, unbalanced_quotes, Page::UnbalancedQuotes)->RangeMultiplier(2)->Range(1 << 12, 1 << 17)->Complexity(benchmark::oN);
BENCHMARK(puzzleText)->RangeMultiplier(2)->Range(16, 1024)->Complexity(benchmark::oN);
BENCHMARK(puzzleDataFile)->RangeMultiplier(2)->Range(16, 255)->Complexity(benchmark::oN);
