// The kind of a reflected value. The numbers are fixed: the level scripts, the database mapping
// and the JSON layer refer to them. Plain value type, usable on any thread.
#pragma once

enum class DataType : int {
  BOOL = 0,         // a one-byte bool member
  INT = 1,          // an IntEnc member
  FLOAT = 2,        // a 32-bit float member
  STRING = 3,       // a std::string member
  INT_LIST = 4,     // a std::vector<int> member
  STRING_LIST = 5,  // a std::vector<std::string> member
  MODEL_ARRAY = 6,  // an engine::Vector<ModelBase*> member holding records of the generic class
  MODEL = 7,        // a pointer variable holding one object (for records: a ModelBase* member)
  INT64 = 8,        // a std::int64_t member
  UNKNOWN = 10,     // a name that is not registered; a Condition that was given no kind yet
};
