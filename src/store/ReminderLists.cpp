#include "store/ReminderLists.h"

#include <memory>
#include <string_view>
#include <utility>

#include "platform/Dates.h"
#include "settings/FileLocations.h"
#include "settings/SettingsStore.h"
#include "settings/TextFile.h"
#include "store/ErrorReports.h"
#include "store/ReminderLine.h"

namespace tarvo {
namespace {

// The rewritten file gathers its lines into large writes: one system call per line would cost more
// than the whole parse of a big file.
class LineWriter {
 public:
  explicit LineWriter(OutputFile& output) : output_(output) { buffer_.reserve(kFlushSize); }
  void WriteLine(std::string_view line) {
    buffer_.append(line).append("\r\n");
    if (buffer_.size() >= kFlushSize) Flush();
  }
  void Flush() {
    if (buffer_.empty()) return;
    output_.Write(buffer_);
    buffer_.clear();
  }

 private:
  static constexpr std::size_t kFlushSize = 1 << 16;
  OutputFile& output_;
  std::string buffer_;
};

bool IsAutoEraseOn(const Registry& registry) {
  return ReadSetting(registry, ProgramKey, "AutoErase") == "1";
}

// The new version has been committed as path + ".new"; it now takes the file's place. When
// appointments were erased, the previous version is first linked as path + ".backup", so the path
// never goes missing. Without that backup the file stays as it was.
void ReplaceWithNewVersion(FileSystem& files, const std::string& path, bool erased) {
  const std::string newPath = path + ".new";
  if (erased && !files.LinkOrCopyFile(path, path + ".backup")) return;
  (void)files.RenameFile(newPath, path);
}

}  // namespace

ReminderList& ReminderList::operator=(const ReminderList& other) {
  if (this != &other) {
    // Assigned records get blocks of their own; the old pool then holds nothing in use.
    records_ = other.records_;
    pool_.Clear();
  }
  return *this;
}

void ReminderList::Append(const tmem& values, std::string_view line) {
  tmem& record = records_.emplace_back();
  record.tipo = values.tipo;
  record.data = values.data;
  record.preavviso = values.preavviso;
  record.cadenza = values.cadenza;
  pool_.Store(line, record.line);
}

void ReminderList::clear() {
  records_.clear();
  pool_.Clear();
}

void CreateReminderLists(ReminderLists& lists) {
  lists = ReminderLists();
}

void ClearReminderLists(ReminderLists& lists) {
  lists.MessageList.clear();
  lists.AllReminders.clear();
  lists.CommonReminders.clear();
  lists.PersonalReminders.clear();
}

void AddReminderCopy(ReminderList& list, const tmem& record) {
  list.push_back(record);
}

void LoadReminderFile(Platform& platform, const std::string& path, ReminderList& list) {
  const bool autoErase = IsAutoEraseOn(platform.registry);
  const std::string newPath = path + ".new";
  std::unique_ptr<OutputFile> output;
  if (autoErase) output = platform.files.CreateOutput(newPath);

  TextReader reader;
  const int opened = OpenTextForReading(platform.files, path, reader);
  if (opened != kFileOk) {
    if (!output) return;
    if (opened != kFileNotFound) {
      // A file that is there but cannot be read is never replaced by an empty one.
      (void)platform.files.DeleteFile(newPath);
      return;
    }
    output->Commit();
    ReplaceWithNewVersion(platform.files, path, false);
    return;
  }

  const DateContext context{platform.clock.Today(), platform.system.dateSeparator};
  std::unique_ptr<LineWriter> writer;
  if (output) writer = std::make_unique<LineWriter>(*output);
  bool erased = false;
  tmem working;
  for (long long number = 1; !reader.AtEnd(); ++number) {
    const std::string_view line = reader.NextLine();
    // The line goes straight into the list's pool; the working record holds only the values.
    const int code = ParseReminderFields(line, working, context);
    if (code == kLineGood) {
      // An appointment dated today is still kept.
      const bool expired = working.tipo == 'M' && context.today > working.data;
      list.Append(working, line);
      if (writer) {
        if (expired) {
          erased = true;
        } else {
          writer->WriteLine(line);
        }
      }
    } else if (code != kLineEmpty) {
      if (writer) writer->WriteLine(line);
      ReportError(platform.dialogs, code, std::to_string(number), path);
    }
  }
  reader.Close();

  if (!output) return;
  writer->Flush();
  output->Commit();
  ReplaceWithNewVersion(platform.files, path, erased);
}

void LoadAllReminders(Platform& platform, ReminderLists& lists) {
  LoadReminderFile(platform, CommonFilePath(platform.registry), lists.CommonReminders);
  if (IsMultiUser(platform.registry)) {
    LoadReminderFile(platform, PersonalFilePath(platform.registry), lists.PersonalReminders);
  }
  lists.AllReminders.reserve(lists.AllReminders.size() + lists.CommonReminders.size() +
                             lists.PersonalReminders.size());
  for (tmem& record : lists.CommonReminders) lists.AllReminders.push_back(&record);
  for (tmem& record : lists.PersonalReminders) lists.AllReminders.push_back(&record);
}

void WriteDefaultReminderFile(Platform& platform, const std::string& path) {
  // The sample dates take the locale's separator too, so the new file reads back on any locale.
  const char separator = platform.system.dateSeparator;
  const std::string text = "C ; il compleanno di Tarvo 2000 ; F ; " +
                           FormatDateText(platform.clock.Today(), separator) + " ; 10\r\n" +
                           "C ; natale ; F ; " +
                           FormatDateText(DayNumberFromDate(1999, 12, 25), separator) +
                           " ; 10\r\n" + "C ; capodanno ; F ; " +
                           FormatDateText(DayNumberFromDate(1999, 12, 31), separator) + " ; 10\r\n";
  std::unique_ptr<OutputFile> output = platform.files.CreateOutput(path);
  output->Write(text);
  output->Commit();
}

}  // namespace tarvo
