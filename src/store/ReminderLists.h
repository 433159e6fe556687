#pragma once
// The reminder lists of the run, the loading of the reminder files into them (with the reports of
// defective lines and the automatic erasing of expired appointments), and the default file.
#include <deque>
#include <string>
#include <vector>

#include "platform/Platform.h"
#include "store/Reminder.h"

namespace tarvo {

// A deque keeps every record in place as the list grows, so AllReminders may point at them, and
// costs no spare capacity beyond its last block.
using ReminderList = std::deque<tmem>;

struct ReminderLists {
  ReminderList CommonReminders;    // owned, in file order
  ReminderList PersonalReminders;  // owned, in file order; empty without multi-user support
  std::vector<tmem*> AllReminders;  // the records above, common ones first
  std::vector<std::string> MessageList;  // the lines of the main window's message box
};

// Drops whatever the lists held and leaves them all empty.
void CreateReminderLists(ReminderLists& lists);
// Empties the message list, AllReminders, CommonReminders and PersonalReminders, in this order.
void ClearReminderLists(ReminderLists& lists);
// Appends the record to the list; the list's copy takes over the record's texts.
void AddReminderCopy(ReminderList& list, tmem record);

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
