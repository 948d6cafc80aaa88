/*
 * Solves a range of stages in forked worker processes and gathers their proofs in the parent. The
 * workers draw stage numbers from one counter in shared memory, solve and optionally measure each
 * stage in a game of their own, and send every result as a line of text through their own pipe.
 * The parent reads the pipes to their end, collects the exit codes, decodes the lines and sorts
 * them. The counter has to exist before the first fork, and the game is made only after it.
 */
#include "tools/solver/ParallelSolve.h"

#include "data/tables/TableManager.h"

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <new>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace Baltrix::Levels {

namespace {

// Decode reads these fields by position, so both change together. Spaces part the fields and a
// newline ends the proof, so `thema` has to be one word without spaces. Fractions are written with
// the stream's default six significant digits.
std::string Encode(const StageProof& p) {
  std::ostringstream out;
  out << p.proof.stage << ' ' << p.proof.won << ' ' << p.proof.steady << ' ' << p.proof.frames << ' ' << p.proof.framesSimulated << ' '
      << p.thema << ' ' << p.chapter << ' ' << p.stageInChapter << ' ' << p.proof.launches.size();
  for (const Launch& l : p.proof.launches) out << ' ' << l.frame << ' ' << l.heading;
  const StageFigures& f = p.figures;
  for (const Rate* r : {&f.novice, &f.skilled, &f.random}) out << ' ' << r->wins << ' ' << r->attempts;
  out << ' ' << f.goldWon << ' ' << f.goldSafest << ' ' << f.goldOnStage << ' ' << f.windows.size();
  for (float w : f.windows) out << ' ' << w;
  out << '\n';
  return out.str();
}

StageProof Decode(const std::string& line) {
  std::istringstream in(line);
  StageProof p;
  std::size_t count = 0;
  in >> p.proof.stage >> p.proof.won >> p.proof.steady >> p.proof.frames >> p.proof.framesSimulated >> p.thema >> p.chapter >>
      p.stageInChapter >> count;
  // The test of `in` ends the loop once the line runs out, whatever count was read.
  for (std::size_t i = 0; i < count && in; ++i) {
    Launch l;
    in >> l.frame >> l.heading;
    p.proof.launches.push_back(l);
  }
  StageFigures& f = p.figures;
  for (Rate* r : {&f.novice, &f.skilled, &f.random}) in >> r->wins >> r->attempts;
  in >> f.goldWon >> f.goldSafest >> f.goldOnStage >> count;
  for (std::size_t i = 0; i < count && in; ++i) {
    float w = 0;
    in >> w;
    f.windows.push_back(w);
  }
  // A failed stream stays failed, so this one test covers all the reads above, a line cut short
  // included.
  if (!in) throw std::runtime_error("a solver worker sent a garbled proof: " + line);
  return p;
}

StageProof SolveOne(SolverGame& game, int stage, const SolverOptions& options, const FigureOptions* figures) {
  StageProof p;
  p.proof = SolveStage(game, stage, options);
  // A stage that was not won has no plan for the player models to follow, so its figures stay at
  // their defaults.
  if (figures && p.proof.won) p.figures = MeasureStage(game, p.proof, *figures);
  const auto& stages = TableManager::Instance()->StageList;
  if (stages && stage < static_cast<int>(stages->size())) {
    const auto& row = (*stages)[static_cast<std::size_t>(stage)];
    static const char* const kThemas[] = {"BLUE", "GREEN", "YELLOW", "RED"};
    // An unknown theme becomes "?" rather than an empty string, which would shift the fields after
    // it when the line is decoded.
    p.thema = row->THEMA >= 0 && row->THEMA < 4 ? kThemas[row->THEMA] : "?";
    p.chapter = row->CHARTER;
    p.stageInChapter = row->STAGE;
  }
  return p;
}

// How many stages the workers have taken, shared by them: a few stages take far longer than the
// rest, so each worker takes the next one when it is free rather than every n-th, and the last
// stages (the hardest, the slowest to prove) go first, so no long one is left for the end.
class StageQueue {
 public:
  StageQueue() {
    // Ordinary memory would be copied at the fork and each worker would count for itself. A shared
    // mapping stays the same memory in parent and children.
    void* shared = mmap(nullptr, sizeof(std::atomic<int>), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (shared == MAP_FAILED) throw std::runtime_error("cannot share the stage queue with the solver workers");
    taken_ = new (shared) std::atomic<int>(0);
  }
  ~StageQueue() { munmap(taken_, sizeof(std::atomic<int>)); }
  StageQueue(const StageQueue&) = delete;
  StageQueue& operator=(const StageQueue&) = delete;
  // The next stage of first..last to play, from the last down; below `first` when none is left.
  int Take(int first, int last) {
    // The atomic add hands each number out once. For stages 0 to 59, n = 0 gives 59, n = 59 gives
    // 0, and from n = 60 on the answer is -1. All callers must pass the same range.
    const int n = taken_->fetch_add(1);
    return n > last - first ? first - 1 : last - n;
  }

 private:
  std::atomic<int>* taken_;
};
// An atomic that needs a lock could keep it in memory private to one process, and would then not
// hold off the others.
static_assert(std::atomic<int>::is_always_lock_free, "the queue is shared between processes");

// One worker's stages, written to `fd`; runs in the child process.
[[noreturn]] void Work(int fd, StageQueue& queue, int first, int last, const SolverOptions& options, const FigureOptions* figures) {
  int status = 0;
  try {
    SolverGame game;
    // A negative `last` means the final stage, and one past the end is cut back to it. The stage
    // count is known only once the game has loaded.
    const int end = last < 0 ? game.StageCount() - 1 : std::min(last, game.StageCount() - 1);
    for (int stage; (stage = queue.Take(first, end)) >= first;) {
      const std::string line = Encode(SolveOne(game, stage, options, figures));
      // The pipe has one writer, so lines of different workers cannot mix. When it is full the
      // write waits for the parent to read. A short write marks the worker as failed, but it goes
      // on with the next stage.
      if (write(fd, line.data(), line.size()) != static_cast<ssize_t>(line.size())) status = 1;
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "solver worker: %s\n", e.what());
    status = 1;
  }
  close(fd);
  // Leaves without running the destructors and exit handlers copied from the parent, or flushing
  // its buffered output a second time.
  _exit(status);
}

}  // namespace

std::vector<StageProof> SolveShippedStages(int first, int last, const SolverOptions& options, int workers,
                                           const FigureOptions* figures) {
  // `hardware_concurrency` may return 0 when the number is not known; one worker is started then.
  if (workers <= 0) workers = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  struct Child {
    pid_t pid;
    int fd;
  };
  std::vector<Child> children;
  StageQueue queue;
  for (int w = 0; w < workers; ++w) {
    int fds[2];
    if (pipe(fds) != 0) throw std::runtime_error("cannot open a pipe to a solver worker");
    const pid_t pid = fork();
    if (pid < 0) throw std::runtime_error("cannot start a solver worker");
    if (pid == 0) {
      close(fds[0]);
      Work(fds[1], queue, first, last, options, figures);
    }
    // The parent has to give up its writing end, or its read would never see the end of the pipe.
    // Doing so before the next fork also keeps later workers from inheriting it.
    close(fds[1]);
    children.push_back({pid, fds[0]});
  }
  std::vector<StageProof> proofs;
  bool failed = false;
  for (const Child& c : children) {
    std::string text;
    char buffer[4096];
    // Reads to the end before waiting for the child: a worker blocked on a full pipe would never
    // exit, and both sides would hang.
    for (ssize_t n; (n = read(c.fd, buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<std::size_t>(n));
    close(c.fd);
    int status = 0;
    waitpid(c.pid, &status, 0);
    // Death by a signal counts as failure as well as a nonzero exit code. It is only noted here,
    // so the loop goes on to the remaining workers.
    failed |= !WIFEXITED(status) || WEXITSTATUS(status) != 0;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) proofs.push_back(Decode(line));
  }
  if (failed) throw std::runtime_error("a solver worker failed (the game could not start or a stage could not be built)");
  // Each worker's stages come from the last down and are scattered among the pipes, so the order
  // is restored here.
  std::sort(proofs.begin(), proofs.end(), [](const StageProof& a, const StageProof& b) { return a.proof.stage < b.proof.stage; });
  return proofs;
}

}  // namespace Baltrix::Levels
