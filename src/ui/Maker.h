#pragma once
// The maker's addresses, shown and opened by the about box.
namespace tarvo::ui {

inline constexpr char kMakerMailAddress[] = "info@belvasi.it";
inline constexpr char kMakerHomePage[] = "http://www.belvasi.it/tarvo2000";

}  // namespace tarvo::ui
