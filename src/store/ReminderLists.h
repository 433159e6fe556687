#pragma once
// The reminder lists of the run, the loading of the reminder files into them (with the reports of
// defective lines and the automatic erasing of expired appointments), and the default file.
#include <deque>
#include <string>
#include <vector>

#include "platform/Platform.h"
#include "store/Reminder.h"

namespace tarvo {

// Records in file order. A deque keeps every record in place as the list grows, so AllReminders
// may point at them, and costs no spare capacity beyond its last block. The lines of the records
// lie in the list's text pool: a million reminders cost no million allocations, and a record taken
// out of the list (copied or moved) gets a block of its own.
class ReminderList {
 public:
  using value_type = tmem;
  using iterator = std::deque<tmem>::iterator;
  using const_iterator = std::deque<tmem>::const_iterator;

  ReminderList() = default;
  ReminderList(const ReminderList& other) = default;
  ReminderList(ReminderList&& other) noexcept = default;
  ReminderList& operator=(const ReminderList& other);
  ReminderList& operator=(ReminderList&& other) noexcept = default;

  void push_back(const tmem& record) { Append(record, record.riga()); }
  // Appends the record's values with riga set to line.
  void Append(const tmem& values, std::string_view line);
  void clear();

  std::size_t size() const { return records_.size(); }
  bool empty() const { return records_.empty(); }
  tmem& operator[](std::size_t i) { return records_[i]; }
  const tmem& operator[](std::size_t i) const { return records_[i]; }
  tmem& front() { return records_.front(); }
  const tmem& front() const { return records_.front(); }
  tmem& back() { return records_.back(); }
  const tmem& back() const { return records_.back(); }
  iterator begin() { return records_.begin(); }
  iterator end() { return records_.end(); }
  const_iterator begin() const { return records_.begin(); }
  const_iterator end() const { return records_.end(); }

 private:
  // The pool is declared first so that it outlives the records that point into it.
  TextPool pool_;
  std::deque<tmem> records_;
};

struct ReminderLists {
  ReminderList CommonReminders;          // owned, in file order
  ReminderList PersonalReminders;        // owned, in file order; empty without multi-user support
  std::vector<tmem*> AllReminders;       // the records above, common ones first
  std::vector<std::string> MessageList;  // the lines of the main window's message box
};

// Drops whatever the lists held and leaves them all empty.
void CreateReminderLists(ReminderLists& lists);
// Empties the message list, AllReminders, CommonReminders and PersonalReminders, in this order.
void ClearReminderLists(ReminderLists& lists);
// Appends a copy of the record to the list.
void AddReminderCopy(ReminderList& list, const tmem& record);

// Appends the good reminders of the file to the list and reports each defective line. With
// "AutoErase" exactly "1" it also rewrites the file without its empty lines and its appointments
// whose day is over, keeping the previous version as path + ".backup" when one was erased.
// Throws FileError when the rewrite cannot be written; the file is then untouched.
void LoadReminderFile(Platform& platform, const std::string& path, ReminderList& list);
// The common file, then the personal one with multi-user support; then AllReminders.
void LoadAllReminders(Platform& platform, ReminderLists& lists);
// Writes a new reminder file with three sample birthdays, replacing any file at path.
void WriteDefaultReminderFile(Platform& platform, const std::string& path);

}  // namespace tarvo
