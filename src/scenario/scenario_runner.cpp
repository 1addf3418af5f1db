#include "scenario/scenario_runner.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "app/program.h"
#include "core/codepage.h"
#include "core/number_text.h"
#include "forms/application.h"
#include "forms/chart.h"
#include "forms/grid.h"
#include "scenario/headless_front.h"
#include "scenario/scenario_front.h"

namespace fs = std::filesystem;

namespace scenario {

namespace {

// How a script writes a character inside a quoted text; nullptr for itself.
const char* escape_of(char c) {
  switch (c) {
    case '\t': return "\\t";
    case '\r': return "\\r";
    case '\n': return "\\n";
    case '"': return "\\\"";
    case '\\': return "\\\\";
    default: return nullptr;
  }
}

std::string quoted_utf8(const std::string& cp1252) {
  std::string out = "\"";
  for (char c : core::cp1252_to_utf8(cp1252)) {
    if (const char* escape = escape_of(c)) out += escape;
    else out += c;
  }
  return out + "\"";
}

// A file's bytes as a script would write them: a byte outside ASCII as \xHH,
// so that a "?" and the UTF-8 of a character it stands for never look alike.
std::string quoted_bytes(const std::string& bytes) {
  static const char kHex[] = "0123456789ABCDEF";
  std::string out = "\"";
  for (char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    if (const char* escape = escape_of(c)) {
      out += escape;
    } else if (byte >= 0x80 || byte < 0x20) {
      out += "\\x";
      out += kHex[byte >> 4];
      out += kHex[byte & 15];
    } else {
      out += c;
    }
  }
  return out + "\"";
}

bool parse_int(const std::string& s, int& out) {
  if (s.empty()) return false;
  char* end = nullptr;
  long v = std::strtol(s.c_str(), &end, 10);
  if (*end != '\0' || v < -1000000000L || v > 1000000000L) return false;
  out = static_cast<int>(v);
  return true;
}

int key_code(const std::string& name, bool quoted) {
  if (quoted) return name.size() == 1 ? static_cast<unsigned char>(name[0]) : -1;
  if (name == "ENTER") return forms::keys::kEnter;
  if (name == "ESC") return forms::keys::kEscape;
  if (name == "TAB") return forms::keys::kTab;
  if (name == "SHIFT+TAB") return forms::keys::kBackTab;
  if (name == "BACKSPACE") return forms::keys::kBackspace;
  // The desktop's editing keys that type no character.
  if (name == "SHIFT+INSERT") return forms::keys::kPasteKey;
  if (name == "CTRL+INSERT") return forms::keys::kCopyKey;
  if (name == "SHIFT+DELETE") return forms::keys::kCutKey;
  // CTRL+A .. CTRL+Z: the letter's control character; ALT+A .. ALT+Z: the
  // letter held with Alt, which is no typed key.
  if (name.size() == 6 && name.compare(0, 5, "CTRL+") == 0 && name[5] >= 'A' && name[5] <= 'Z')
    return forms::keys::ctrl(name[5]);
  if (name.size() == 5 && name.compare(0, 4, "ALT+") == 0 && name[4] >= 'A' && name[4] <= 'Z')
    return forms::keys::alt(static_cast<char>(name[4] - 'A' + 'a'));
  if (name.size() >= 2 && name[0] == 'F') {
    int n = 0;
    if (parse_int(name.substr(1), n) && n >= 1 && n <= 12) return forms::keys::kF1 + n - 1;
  }
  return -1;
}

std::string make_temp_dir() {
  std::string pattern = (fs::temp_directory_path() / "quandor-scenario-XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create a temporary folder");
  return pattern;
}

std::string color_text(forms::Color c) {
  return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b);
}

const char* pointer_name(forms::Pointer p) {
  switch (p) {
    case forms::Pointer::Default: return "default";
    case forms::Pointer::Arrow: return "arrow";
    case forms::Pointer::Hourglass: return "hourglass";
    case forms::Pointer::ArrowQuestion: return "arrowquestion";
  }
  return "default";
}

}  // namespace

// ---- running a script ----

std::optional<std::string> Scenario_Runner::read_script(const std::string& path, Scenario_Result& failure) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    failure = {false, {path + ":0: cannot read the script"}};
    return std::nullopt;
  }
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void Scenario_Runner::start_program(forms::Application& app) { quandor::Start_Program(app); }

Scenario_Result Scenario_Runner::run_file(const std::string& path) {
  Scenario_Result failure;
  const std::optional<std::string> text = read_script(path, failure);
  return text ? run_text(*text, path) : failure;
}

Scenario_Result Scenario_Runner::run_text(const std::string& text, const std::string& name) {
  return run_text(text, name, start_program);
}

Scenario_Result Scenario_Runner::run_text(const std::string& text, const std::string& name, const Starter& start) {
  Headless_Front front;
  return run_text(text, name, front, start);
}

Scenario_Result Scenario_Runner::run_text(const std::string& text, const std::string& name, Scenario_Front& front,
                                          const Starter& start) {
  std::vector<std::string> errors;
  std::vector<Script_Line> lines = parse_script(text, errors);
  if (!errors.empty()) {
    Scenario_Result r{false, {}};
    for (auto& e : errors) r.failures.push_back(name + ": " + e);
    return r;
  }
  const std::string dir = make_temp_dir();
  Scenario_Result result;
  {
    Scenario_Runner runner(name, dir, start, front);
    result = runner.run(lines);
  }
  std::error_code ec;
  fs::remove_all(dir, ec);
  return result;
}

Scenario_Runner::Scenario_Runner(std::string name, std::string app_dir, Starter start, Scenario_Front& front)
    : name_(std::move(name)), app_dir_(std::move(app_dir)), start_(std::move(start)), front_(front) {
  front_.attach(*this);
}

Scenario_Runner::~Scenario_Runner() {
  front_.finish();
  app_.reset();
  for (const int ends : pipe_ends_) ::close(ends);
}

Scenario_Result Scenario_Runner::run(const std::vector<Script_Line>& lines) {
  lines_ = &lines;
  next_ = 0;
  try {
    while (const Script_Line* line = next_line()) {
      execute(*line);
      if (failure_) break;
    }
    if (!failure_ && app_ && !app_->ended() && !app_->modal_stack().empty())
      throw Script_Failure{name_ + ":" + std::to_string(lines.empty() ? 0 : lines.back().number) +
                           ": the script ended while " + app_->modal_stack().back()->name() + " is still open"};
  } catch (const Script_Failure& f) {
    record_failure(f.message);
  } catch (const std::exception& e) {
    record_failure(name_ + ": " + e.what());
  }
  if (failure_) return {false, {*failure_}};
  return {true, {}};
}

void Scenario_Runner::record_failure(std::string message) {
  // The first failure is the one that counts: what follows it is its consequence.
  if (!failure_) failure_ = std::move(message);
}

bool Scenario_Runner::at_end() const { return !lines_ || next_ >= lines_->size(); }

const Script_Line* Scenario_Runner::next_line() {
  if (at_end()) return nullptr;
  return &(*lines_)[next_++];
}

void Scenario_Runner::fail(const Script_Line& line, const std::string& what) {
  throw Script_Failure{name_ + ":" + std::to_string(line.number) + ": " + what};
}

std::string Scenario_Runner::path_in_app_dir(const std::string& name) const {
  return name.empty() || name[0] != '/' ? app_dir_ + "/" + name : name;
}

// A file name of the script as the file system holds it: the program writes
// names in UTF-8, as scripts are written, and a \xHH escape is that byte on
// disk, so a script can also make a name the code page lacks or one that is
// not UTF-8 at all.
std::string Scenario_Runner::disk_path_arg(const Script_Line& line, std::size_t i) {
  if (i >= line.words.size() || !line.words[i].quoted) fail(line, "a quoted text is needed");
  return path_in_app_dir(line.words[i].text);
}

std::string Scenario_Runner::name_made_free(const Script_Line& line) {
  const std::string path = disk_path_arg(line, 1);
  std::error_code ec;
  fs::create_directories(fs::path(path).parent_path(), ec);
  fs::remove(path, ec);
  return path;
}

// Paths inside the run's temporary application directory, as a script names
// them: "launchers/WRITE", or "." for the directory itself.
std::string Scenario_Runner::relative_to_app_dir(const std::string& path) const {
  std::error_code ec;
  const std::string canonical = fs::weakly_canonical(app_dir_, ec).string();
  for (const std::string& dir : {app_dir_, canonical}) {
    if (path == dir) return ".";
    if (path.size() > dir.size() && path.compare(0, dir.size(), dir) == 0 && path[dir.size()] == '/')
      return path.substr(dir.size() + 1);
  }
  return path;
}

std::string Scenario_Runner::with_app_dir(std::string text, App_Dir_As as) const {
  const std::string token = "<APPDIR>";
  const std::string dir = as == App_Dir_As::On_Disk ? app_dir_ : core::name_from_disk(app_dir_);
  for (std::size_t at = text.find(token); at != std::string::npos; at = text.find(token, at + dir.size()))
    text.replace(at, token.size(), dir);
  return text;
}

// ---- what opens while a line runs ----

forms::Answer Scenario_Runner::answer_message_box(const std::string& shown_text, forms::MessageKind kind) {
  const Script_Line* line = next_line();
  const std::string shown = (kind == forms::MessageKind::Ok ? "message box " : "question ") + quoted_utf8(shown_text);
  if (!line) throw Script_Failure{name_ + ": end of script: unexpected " + shown};
  const auto& w = line->words;
  const std::string& cmd = w[0].text;
  const bool ok_box = kind == forms::MessageKind::Ok;
  if (cmd != (ok_box ? "msgbox" : "ask") || w.size() != (ok_box ? 2u : 3u)) fail(*line, "unexpected " + shown);
  if (front_.as_shown(nullptr, with_app_dir(code_page_text(w[1]), App_Dir_As::Shown)) != shown_text)
    fail(*line, (ok_box ? "the message box says " : "the question is ") + quoted_utf8(shown_text));
  if (ok_box) return forms::Answer::Ok;
  if (w[2].text == "yes") return forms::Answer::Yes;
  if (w[2].text == "no") return forms::Answer::No;
  fail(*line, "answer yes or no");
}

forms::FileDialogResult Scenario_Runner::answer_file_dialog(const forms::FileDialogRequest& request) {
  const Script_Line* line = next_line();
  if (!line) throw Script_Failure{name_ + ": end of script: unexpected file dialog"};
  const auto& w = line->words;
  if (w[0].text != "dialog" || w.size() != 2) fail(*line, "unexpected file dialog");
  forms::FileDialogResult r;
  r.filter_index = request.filter_index;
  if (!w[1].quoted && w[1].text == "cancel") return r;
  r.cancelled = false;
  // The script names the file as the file system does (scripts are UTF-8),
  // as a dialog hands its answer over.
  r.file = disk::FilePath::on_disk(path_in_app_dir(w[1].text));
  return r;
}

void Scenario_Runner::drive_modal(forms::Form& form) {
  while (app_->is_loaded(form) && form.visible() && !app_->ended() && !failure_) {
    const Script_Line* line = next_line();
    if (!line) throw Script_Failure{name_ + ": the script ended while " + form.name() + " is still open"};
    execute(*line);
  }
}

// ---- naming things ----

forms::Form& Scenario_Runner::form_named(const Script_Line& line, const std::string& name) {
  if (!app_) fail(line, "the program has not been started");
  forms::Form* f = app_->find_form(name);
  if (!f) fail(line, "window " + name + " is not loaded");
  return *f;
}

forms::Control& Scenario_Runner::control_named(const Script_Line& line, const std::string& ref_text) {
  auto ref = parse_control_ref(ref_text);
  if (!ref) fail(line, "not a control: " + ref_text);
  forms::Form& f = form_named(line, ref->form);
  forms::Control* c = f.find(ref->control, ref->index);
  if (!c) fail(line, "window " + ref->form + " has no control " + ref_text.substr(ref->form.size() + 1));
  return *c;
}

int Scenario_Runner::arg_number(const Script_Line& line, std::size_t i) {
  int v = 0;
  if (i >= line.words.size() || !parse_int(line.words[i].text, v)) fail(line, "a whole number is needed");
  return v;
}

std::string Scenario_Runner::arg_text(const Script_Line& line, std::size_t i) {
  if (i >= line.words.size() || !line.words[i].quoted) fail(line, "a quoted text is needed");
  return code_page_text(line.words[i]);
}

std::string Scenario_Runner::arg_file_bytes(const Script_Line& line, std::size_t i) {
  if (i >= line.words.size() || !line.words[i].quoted) fail(line, "a quoted text is needed");
  return file_bytes(line.words[i]);
}

// A control's place on its window as the front shows it: its containers'
// places added, a control parked left of a tab strip's hidden page counted on
// its page.
Scenario_Runner::Window_Rect Scenario_Runner::window_rect(forms::Control& c) {
  const std::vector<int> own = front_.geometry(c);
  Window_Rect r{0, 0, own[2], own[3]};
  for (forms::Control* at = &c; at; at = at->container()) {
    const std::vector<int> place = front_.geometry(*at);
    r.left += place[0] < 0 ? place[0] + 75000 : place[0];
    r.top += place[1];
  }
  return r;
}

bool Scenario_Runner::arg_yes_no(const Script_Line& line, std::size_t i) {
  if (i < line.words.size() && line.words[i].text == "yes") return true;
  if (i < line.words.size() && line.words[i].text == "no") return false;
  fail(line, "yes or no is needed");
}

forms::Grid& Scenario_Runner::grid_named(const Script_Line& line, const std::string& ref) {
  forms::Control& c = control_named(line, ref);
  if (c.kind() != forms::ControlKind::Grid) fail(line, ref + " is not a grid");
  return static_cast<forms::Grid&>(c);
}

std::string Scenario_Runner::text_of(const Script_Line& line, const std::string& ref) {
  if (ref.find('.') == std::string::npos) return front_.caption(form_named(line, ref));
  return front_.text(control_named(line, ref));
}

// ---- the lines ----

void Scenario_Runner::execute(const Script_Line& line) {
  try {
    act(line);
    front_.let_events_run();
  } catch (const Front_Error& e) {
    fail(line, e.what());
  }
}

void Scenario_Runner::act(const Script_Line& line) {
  const auto& w = line.words;
  const std::string& cmd = w[0].text;
  auto need = [&](std::size_t n) {
    if (w.size() != n) fail(line, cmd + " takes " + std::to_string(n - 1) + " argument(s)");
  };
  auto started = [&] {
    if (!app_) fail(line, "the program has not been started");
    if (app_->ended()) fail(line, "the program has ended");
  };
  forms::DesktopLog& log = front_.log();

  if (cmd == "file") {
    need(3);
    const std::string path = disk_path_arg(line, 1);
    std::error_code ec;
    fs::create_directories(fs::path(path).parent_path(), ec);
    std::ofstream out(path, std::ios::binary);
    const std::string content = arg_file_bytes(line, 2);
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
    if (!out) fail(line, "cannot write " + path);
  } else if (cmd == "bigfile") {
    // bigfile "NAME" ["HEAD"] "TEXT" N: the head once, then the text N times
    // over, for files too large to spell out.
    if (w.size() != 5) need(4);
    const std::string path = disk_path_arg(line, 1);
    const std::string head = w.size() == 5 ? arg_file_bytes(line, 2) : std::string();
    const std::string piece = arg_file_bytes(line, w.size() - 2);
    const int times = arg_number(line, w.size() - 1);
    std::ofstream out(path, std::ios::binary);
    out.write(head.data(), static_cast<std::streamsize>(head.size()));
    for (int i = 0; i < times && out; ++i) out.write(piece.data(), static_cast<std::streamsize>(piece.size()));
    if (!out) fail(line, "cannot write " + path);
  } else if (cmd == "appdir") {
    // appdir "NAME": the application directory becomes the folder NAME in the
    // run's temporary folder, for a program whose own folder has a name of
    // its own; files named afterwards are named from there.
    need(2);
    if (app_) fail(line, "the application directory is set before start");
    if (app_dir_moved_) fail(line, "the application directory is set once");
    if (!w[1].quoted || w[1].text.empty() || w[1].text.find('/') != std::string::npos || w[1].text == "." ||
        w[1].text == "..")
      fail(line, "a folder name is needed");
    const std::string dir = app_dir_ + "/" + w[1].text;
    std::error_code ec;
    fs::create_directory(dir, ec);
    if (ec) fail(line, "cannot create " + dir);
    app_dir_ = dir;
    app_dir_moved_ = true;
  } else if (cmd == "folder") {
    need(2);
    std::error_code ec;
    fs::create_directories(disk_path_arg(line, 1), ec);
  } else if (cmd == "fifo") {
    // fifo "NAME": a named pipe in place of any file of that name, held open
    // at both ends by the runner, so that an open of it can never wait.
    need(2);
    const std::string path = name_made_free(line);
    if (::mkfifo(path.c_str(), 0666) != 0) fail(line, "cannot make the pipe " + path);
    const int ends = ::open(path.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    if (ends < 0) fail(line, "cannot open the pipe " + path);
    pipe_ends_.push_back(ends);
  } else if (cmd == "linkloop") {
    // linkloop "NAME": a symbolic link of that name that leads to itself, so
    // that the system cannot tell whether a file of the name is there.
    need(2);
    const std::string path = name_made_free(line);
    std::error_code ec;
    fs::create_symlink(fs::path(path).filename(), path, ec);
    if (ec) fail(line, "cannot make the link " + path);
  } else if (cmd == "relined") {
    // relined "FROM" "TO" LF|CR: a copy of a file whose CR LF line ends are
    // LF or CR alone, as other programs write them.
    need(4);
    std::ifstream in(disk_path_arg(line, 1), std::ios::binary);
    if (!in) fail(line, "there is no file " + w[1].text);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (w[3].text != "LF" && w[3].text != "CR") fail(line, "LF or CR is needed");
    const char end = w[3].text == "LF" ? '\n' : '\r';
    std::string out;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
      if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') {
        out += end;
        ++i;
      } else {
        out += bytes[i];
      }
    }
    std::ofstream copy(disk_path_arg(line, 2), std::ios::binary);
    copy.write(out.data(), static_cast<std::streamsize>(out.size()));
    if (!copy) fail(line, "cannot write " + w[2].text);
  } else if (cmd == "diskfull") {
    // diskfull N: after N more bytes every write of the program fails, as on
    // a full disk; "diskfull off" writes normally again.
    need(2);
    started();
    if (w[1].text == "off")
      app_->files.fail_writes_after(std::nullopt);
    else
      app_->files.fail_writes_after(static_cast<std::size_t>(arg_number(line, 1)));
  } else if (cmd == "screen") {
    need(3);
    if (app_) fail(line, "the screen is set before start");
    front_.set_screen(arg_number(line, 1), arg_number(line, 2));
  } else if (cmd == "printer") {
    // printer yes / no / nodefault / missing "NAME": the printing system's default printer.
    need(w.size() > 1 && w[1].text == "missing" ? 3 : 2);
    if (w[1].text == "nodefault") {
      log.printer = {forms::PrinterState::NoDefault, ""};
    } else if (w[1].text == "missing") {
      log.printer = {forms::PrinterState::DefaultMissing, arg_text(line, 2)};
    } else {
      log.printer = {arg_yes_no(line, 1) ? forms::PrinterState::Ready : forms::PrinterState::NoneInstalled, ""};
    }
  } else if (cmd == "date") {
    need(2);
    log.date = arg_text(line, 1);
  } else if (cmd == "window") {
    need(2);
    log.open_windows.insert(arg_text(line, 1));
  } else if (cmd == "nostart") {
    // nostart "NAME" "REASON": the program file NAME is there, but the system
    // will not start it, for the reason given (no run permission, say).
    need(3);
    log.unstartable[disk_path_arg(line, 1)] = arg_text(line, 2);
  } else if (cmd == "exits") {
    // exits "NAME" STATUS "TEXT": every start of the program file NAME from now
    // on runs, and then ends at once with this exit status, having written
    // TEXT (its bytes as they stand) on its standard error.
    need(4);
    log.ending[disk_path_arg(line, 1)] = {arg_number(line, 2), arg_file_bytes(line, 3)};
  } else if (cmd == "clipboard") {
    // clipboard "TEXT": another program puts text on the clipboard.
    need(2);
    front_.put_on_clipboard(arg_text(line, 1));
  } else if (cmd == "start") {
    need(1);
    if (app_) fail(line, "the program is already running");
    app_ = std::make_unique<forms::Application>(front_.desktop(), app_dir_);
    front_.started(*app_);
    forms::Application::Dispatch guard(*app_);
    start_(*app_);
  } else if (cmd == "click" || cmd == "dblclick") {
    started();
    if (w.size() == 4) {
      forms::Grid& g = grid_named(line, w[1].text);
      if (cmd == "click") front_.click_cell(g, arg_number(line, 2), arg_number(line, 3));
      else front_.dbl_click_cell(g, arg_number(line, 2), arg_number(line, 3));
    } else {
      need(2);
      forms::Control& c = control_named(line, w[1].text);
      if (cmd == "click") front_.click(c);
      else front_.dbl_click(c);
    }
  } else if (cmd == "type") {
    need(3);
    started();
    front_.type(control_named(line, w[1].text), arg_text(line, 2));
  } else if (cmd == "key") {
    need(3);
    started();
    const int code = key_code(w[2].quoted ? arg_text(line, 2) : w[2].text, w[2].quoted);
    if (code < 0) fail(line, "unknown key " + w[2].text);
    front_.key(control_named(line, w[1].text), code);
  } else if (cmd == "set") {
    need(3);
    started();
    front_.paste(control_named(line, w[1].text), arg_text(line, 2));
  } else if (cmd == "choose") {
    need(3);
    started();
    forms::Control& c = control_named(line, w[1].text);
    if (w[2].quoted) {
      if (!front_.choose(c, arg_text(line, 2))) fail(line, w[1].text + " has no item " + quoted_utf8(arg_text(line, 2)));
    } else {
      front_.choose(c, arg_number(line, 2));
    }
  } else if (cmd == "select") {
    need(6);
    started();
    front_.select_block(grid_named(line, w[1].text), arg_number(line, 2), arg_number(line, 3), arg_number(line, 4),
                        arg_number(line, 5));
  } else if (cmd == "scroll") {
    need(3);
    started();
    front_.scroll(grid_named(line, w[1].text), arg_number(line, 2));
  } else if (cmd == "selecttext") {
    // selecttext F.C START LENGTH: the user drags over part of a box's text.
    need(4);
    started();
    front_.select_text(control_named(line, w[1].text), arg_number(line, 2), arg_number(line, 3));
  } else if (cmd == "rightclick") {
    // rightclick F.C undo|copy|cut|paste|delete: an item of a box's right-click menu.
    need(3);
    started();
    using Edit = forms::UserInput::Edit;
    const std::string& item = w[2].text;
    Edit action = Edit::Copy;
    if (item == "undo") action = Edit::Undo;
    else if (item == "cut") action = Edit::Cut;
    else if (item == "paste") action = Edit::Paste;
    else if (item == "delete") action = Edit::Delete;
    else if (item != "copy") fail(line, "undo, copy, cut, paste or delete is needed");
    front_.edit(control_named(line, w[1].text), action);
  } else if (cmd == "focus") {
    need(2);
    started();
    front_.focus(control_named(line, w[1].text));
  } else if (cmd == "close") {
    need(2);
    started();
    front_.close(form_named(line, w[1].text));
  } else if (cmd == "resize") {
    need(4);
    started();
    front_.resize(form_named(line, w[1].text), arg_number(line, 2), arg_number(line, 3));
  } else if (cmd == "msgbox" || cmd == "ask") {
    fail(line, "no message box is open");
  } else if (cmd == "dialog") {
    fail(line, "no file dialog is open");
  } else if (cmd == "expect") {
    expect(line);
  } else {
    fail(line, "unknown command " + cmd);
  }
}

// ---- expectations: what the program shows ----

void Scenario_Runner::expect(const Script_Line& line) {
  const auto& w = line.words;
  if (w.size() < 2) fail(line, "expect what?");
  const std::string& what = w[1].text;
  auto need = [&](std::size_t n) {
    if (w.size() != n) fail(line, "expect " + what + " takes " + std::to_string(n - 2) + " argument(s)");
  };
  auto same = [&](const std::string& actual, const std::string& expected, const std::string& of) {
    if (actual != expected) fail(line, of + " is " + quoted_utf8(actual) + ", not " + quoted_utf8(expected));
  };
  // Measures as the front shows them: "1215 480" from twips.
  auto measures = [&](std::size_t first, std::size_t count) {
    std::string text;
    for (std::size_t i = first; i < first + count; ++i)
      text += (i > first ? " " : "") + std::to_string(front_.twips_as_shown(arg_number(line, i)));
    return text;
  };
  auto joined = [](const std::vector<int>& numbers) {
    std::string text;
    for (std::size_t i = 0; i < numbers.size(); ++i) text += (i ? " " : "") + std::to_string(numbers[i]);
    return text;
  };

  if (what == "text") {
    need(4);
    forms::Control* control = nullptr;
    if (w[2].text.find('.') != std::string::npos) control = &control_named(line, w[2].text);
    same(text_of(line, w[2].text), front_.as_shown(control, with_app_dir(arg_text(line, 3), App_Dir_As::Shown)),
         "the text of " + w[2].text);
  } else if (what == "value") {
    need(4);
    const int actual = front_.value(control_named(line, w[2].text));
    const int expected = arg_number(line, 3);
    if (actual != expected)
      fail(line, "the value of " + w[2].text + " is " + std::to_string(actual) + ", not " + std::to_string(expected));
  } else if (what == "cell") {
    need(6);
    forms::Grid& g = grid_named(line, w[2].text);
    same(front_.cell(g, arg_number(line, 3), arg_number(line, 4)), arg_text(line, 5),
         "cell (" + w[3].text + "," + w[4].text + ") of " + w[2].text);
  } else if (what == "cellback" || what == "cellfore") {
    need(6);
    forms::Grid& g = grid_named(line, w[2].text);
    const int r = arg_number(line, 3), c = arg_number(line, 4);
    same(color_text(what == "cellback" ? front_.cell_back(g, r, c) : front_.cell_fore(g, r, c)), arg_text(line, 5),
         "the colour of cell (" + w[3].text + "," + w[4].text + ")");
  } else if (what == "colwidth") {
    need(5);
    forms::Grid& g = grid_named(line, w[2].text);
    same(std::to_string(front_.col_width(g, arg_number(line, 3))), measures(4, 1), "the width of column " + w[3].text);
  } else if (what == "toprow") {
    need(4);
    same(std::to_string(front_.top_row(grid_named(line, w[2].text))), w[3].text, "the top row of " + w[2].text);
  } else if (what == "current") {
    need(5);
    const auto [row, col] = front_.current_cell(grid_named(line, w[2].text));
    same(std::to_string(row) + " " + std::to_string(col), w[3].text + " " + w[4].text,
         "the current cell of " + w[2].text);
  } else if (what == "highlight") {
    // The block the grid shows: current cell and far corner, or "none".
    if (w.size() != 4 && w.size() != 7) fail(line, "expect highlight takes a grid and R1 C1 R2 C2 or none");
    forms::Grid& g = grid_named(line, w[2].text);
    const std::string shown = !g.highlight() ? "none"
                                             : std::to_string(g.row()) + " " + std::to_string(g.col()) + " " +
                                                   std::to_string(g.row_sel()) + " " + std::to_string(g.col_sel());
    std::string wanted = w[3].text;
    for (std::size_t i = 4; i < w.size(); ++i) wanted += " " + w[i].text;
    same(shown, wanted, "the highlight of " + w[2].text);
  } else if (what == "items") {
    need(4);
    const std::vector<std::string> items = front_.items(control_named(line, w[2].text));
    std::string all;
    for (std::size_t i = 0; i < items.size(); ++i) all += (i ? "\n" : "") + items[i];
    same(all, arg_text(line, 3), "the items of " + w[2].text);
  } else if (what == "focus") {
    need(3);
    if (!app_) fail(line, "the program has not been started");
    forms::Control& c = control_named(line, w[2].text);
    forms::Control* f = front_.focused();
    if (f != &c)
      fail(line, "the focus is on " + (f ? f->form().name() + "." + f->display_name() : std::string("nothing")));
  } else if (what == "shown") {
    need(4);
    const bool expected = arg_yes_no(line, 3);
    forms::Form* f = app_ ? app_->find_form(w[2].text) : nullptr;
    const bool actual = f && !app_->ended() && front_.shown(*f);
    if (actual != expected) fail(line, w[2].text + (actual ? " is shown" : " is not shown"));
  } else if (what == "enabled" || what == "visible") {
    need(4);
    forms::Control& c = control_named(line, w[2].text);
    const bool actual = what == "enabled" ? front_.enabled(c) : front_.visible(c);
    if (actual != arg_yes_no(line, 3)) fail(line, w[2].text + (actual ? " is " : " is not ") + what);
  } else if (what == "geometry") {
    need(7);
    const std::vector<int> actual = w[2].text.find('.') == std::string::npos
                                        ? front_.geometry(form_named(line, w[2].text))
                                        : front_.geometry(control_named(line, w[2].text));
    same(joined(actual), measures(3, 4), "the geometry of " + w[2].text);
  } else if (what == "below") {
    // expect below F.A F.B: A stands wholly below B on the window.
    need(4);
    const Window_Rect a = window_rect(control_named(line, w[2].text));
    const Window_Rect b = window_rect(control_named(line, w[3].text));
    if (a.top < b.top + b.height)
      fail(line, w[2].text + " (top " + std::to_string(a.top) + ") is not below " + w[3].text + " (bottom " +
                     std::to_string(b.top + b.height) + ")");
  } else if (what == "overlap") {
    // expect overlap F.A F.B no: the two controls share no point of the window.
    need(5);
    const Window_Rect a = window_rect(control_named(line, w[2].text));
    const Window_Rect b = window_rect(control_named(line, w[3].text));
    const bool actual = a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
                        b.top < a.top + a.height;
    if (actual != arg_yes_no(line, 4)) fail(line, w[2].text + (actual ? " overlaps " : " does not overlap ") + w[3].text);
  } else if (what == "state") {
    need(4);
    if (!app_) fail(line, "the program has not been started");
    auto v = app_->state.get(w[2].text);
    if (!v) fail(line, "no state member " + w[2].text);
    same(*v, arg_text(line, 3), w[2].text);
  } else if (what == "chart" || what == "drawn") {
    // expect chart F.C "TITLE" "A1 25, A2 75": the title, then each column of the
    // first data row as its label and value ("-" for an empty value). "chart"
    // reads the chart's data as the window last set it, "drawn" what it shows.
    need(5);
    forms::Control& c = control_named(line, w[2].text);
    if (c.kind() != forms::ControlKind::Chart) fail(line, w[2].text + " is not a chart");
    const auto& chart = static_cast<forms::Chart&>(c);
    const forms::Chart::Drawing shown = what == "drawn" ? chart.drawing() : chart.live();
    same(shown.title, arg_text(line, 3), "the title of " + w[2].text);
    std::string bars;
    const forms::Chart::Row none;
    const forms::Chart::Row& row = shown.rows.empty() ? none : shown.rows.front();
    for (std::size_t i = 0; i < row.size(); ++i) {
      const std::string label = shown.label_of(static_cast<int>(i) + 1);
      bars += (i ? ", " : "") + (label.empty() ? "" : label + " ") + (row[i] ? core::Number_Text(*row[i]) : "-");
    }
    same(bars, arg_text(line, 4), "the bars of " + w[2].text);
  } else if (what == "ended") {
    need(3);
    const bool actual = app_ && app_->ended();
    if (actual != arg_yes_no(line, 2)) fail(line, actual ? "the program has ended" : "the program is running");
  } else {
    expect_log(line);
  }
}

// ---- expectations: files, the clipboard and what the desktop recorded ----

void Scenario_Runner::expect_log(const Script_Line& line) {
  const auto& w = line.words;
  const std::string& what = w[1].text;
  auto need = [&](std::size_t n) {
    if (w.size() != n) fail(line, "expect " + what + " takes " + std::to_string(n - 2) + " argument(s)");
  };
  auto same = [&](const std::string& actual, const std::string& expected, const std::string& of) {
    if (actual != expected) fail(line, of + " is " + quoted_utf8(actual) + ", not " + quoted_utf8(expected));
  };
  auto lines_of = [](const std::vector<std::string>& lines) {
    std::string all;
    for (std::size_t i = 0; i < lines.size(); ++i) all += (i ? "\n" : "") + lines[i];
    return all;
  };
  forms::DesktopLog& log = front_.log();

  if (what == "clipboard") {
    need(3);
    same(front_.clipboard_text(), arg_text(line, 2), "the clipboard");
  } else if (what == "picture") {
    // Whether the clipboard holds a picture.
    need(3);
    const bool actual = front_.clipboard_has_picture();
    if (actual != arg_yes_no(line, 2)) fail(line, actual ? "the clipboard holds a picture" : "the clipboard holds no picture");
  } else if (what == "printed") {
    need(3);
    same(lines_of(log.printed), with_app_dir(arg_text(line, 2), App_Dir_As::Shown), "the printout");
  } else if (what == "page") {
    need(3);
    same(lines_of(front_.printed_page()), with_app_dir(arg_text(line, 2), App_Dir_As::Shown), "the printed page");
  } else if (what == "documents") {
    need(3);
    same(std::to_string(log.documents), w[2].text, "the number of printed documents");
  } else if (what == "file") {
    need(4);
    std::ifstream in(disk_path_arg(line, 2), std::ios::binary);
    if (!in) fail(line, "there is no file " + w[2].text);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    const std::string expected = with_app_dir(arg_file_bytes(line, 3), App_Dir_As::On_Disk);
    if (bytes.str() != expected)
      fail(line, "the file " + w[2].text + " is " + quoted_bytes(bytes.str()) + ", not " + quoted_bytes(expected));
  } else if (what == "folder") {
    // expect folder "NAME" "LIST": every entry of the folder, hidden ones too,
    // sorted and joined by \n; names as the file system holds them (UTF-8).
    need(4);
    std::vector<std::string> names;
    std::error_code ec;
    for (fs::directory_iterator it(disk_path_arg(line, 2), ec); !ec && it != fs::directory_iterator();
         it.increment(ec))
      names.push_back(it->path().filename().string());
    std::sort(names.begin(), names.end());
    std::string joined;
    for (std::size_t i = 0; i < names.size(); ++i) joined += (i ? "\n" : "") + names[i];
    if (!w[3].quoted) fail(line, "a quoted text is needed");
    same(joined, w[3].text, "the entries of " + w[2].text);
  } else if (what == "nofile") {
    need(3);
    std::error_code ec;
    if (fs::exists(disk_path_arg(line, 2), ec)) fail(line, "the file " + w[2].text + " exists");
  } else if (what == "launched") {
    need(3);
    if (log.launches.empty()) fail(line, "no program was started");
    // The program gets the file system's bytes, and the script's text is
    // UTF-8 as the file system is: the two are compared unconverted. The
    // program shows relative to the application directory; its arguments are
    // full paths, which the script writes from "<APPDIR>".
    const auto& l = log.launches.back();
    std::string actual = relative_to_app_dir(l.program);
    for (const auto& a : l.args) {
      const std::string inside = relative_to_app_dir(a);
      actual += " " + (inside == a ? a : inside == "." ? "<APPDIR>" : "<APPDIR>/" + inside);
    }
    if (!w[2].quoted) fail(line, "a quoted text is needed");
    same(actual, w[2].text, "the last program started");
  } else if (what == "launchdir") {
    // The working folder of the last program started, relative to the application directory.
    need(3);
    if (log.launches.empty()) fail(line, "no program was started");
    if (!w[2].quoted) fail(line, "a quoted text is needed");
    same(relative_to_app_dir(log.launches.back().working_dir), w[2].text,
         "the working folder of the last program started");
  } else if (what == "nolaunch") {
    need(2);
    if (!log.launches.empty()) fail(line, "a program was started: " + log.launches.back().program);
  } else if (what == "keys") {
    need(3);
    same(lines_of(log.sent_keys), arg_text(line, 2), "the keystrokes sent");
  } else if (what == "beeps") {
    need(3);
    const int expected = arg_number(line, 2);
    const int actual = log.beeps - beeps_seen_;
    beeps_seen_ = log.beeps;
    if (actual != expected)
      fail(line, std::to_string(actual) + " beep(s) since the last check, not " + std::to_string(expected));
  } else if (what == "pointer") {
    need(3);
    same(pointer_name(log.pointer), w[2].text, "the mouse pointer");
  } else {
    fail(line, "unknown expectation " + what);
  }
}

}  // namespace scenario
