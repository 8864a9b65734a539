#pragma once
// The Windows scorer's rule table: its check families, the attributes it checks and every criteria key
// it reads. The scorer runs from it, and so do examscore's lint and the key reference.
#include <span>
#include <string_view>
#include <vector>

#include "scorers/criteria_key.h"

// The check families, in the fixed order they run, whatever the order of [todo] item.
std::span<const std::string_view> WindowsFamilies();

// An attribute name of [attr] items, with its bit in the file's attributes.
struct WindowsAttribute {
  std::string_view name;
  unsigned bit;
};
std::span<const WindowsAttribute> WindowsAttributes();
// The attribute `name`, nullptr when it is none of them.
const WindowsAttribute* FindWindowsAttribute(std::string_view name);

// Every key of a Windows criteria file, in the order of the reference.
const std::vector<CriteriaKey>& WindowsCriteriaKeys();
