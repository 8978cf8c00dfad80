# Unity builds that tolerate files added later.
#
# A unity batch is one translation unit, so two of its files may not both declare the
# same file-local name: the windows' `P()` (the open person), a layout constant `kRow`, a
# test's helper `day()`, a macro. Rather than a fixed batch of N neighbouring files (which
# a new file shifts, bringing new neighbours together), each file is placed in the first
# batch that declares none of its names and has room. The names are read from the lines
# that start in the first column (the project's format: nothing is indented inside a
# namespace): `#define X`, `using X = ...`, `struct X`, `class X`, `enum X`, and the name
# before the first `(`, `=`, `[` or `{` of a declaration. A using-declaration
# (`using a::X;`) conflicts only with a definition of X, not with another one; after a
# file that opens a namespace (`using namespace X;`) only files that open it too may
# follow in its batch. Qualified
# names (member definitions) and names in capitals (macro calls such as TEST_F) are left
# out. The batches are formed when CMake runs; a file edited to declare a name that its
# batch already holds needs CMake run again (touch CMakeLists.txt, or re-run cmake).

set(_KELVOR_NOT_NAMES const constexpr static inline extern int double bool void char auto
  unsigned long short float signed volatile mutable return typename struct class enum)

# _kelvor_file_names(file defs uses leaks): the names `file` declares in its first
# column, and the namespaces it opens to the files after it (`using namespace X;`).
function(_kelvor_file_names file out_defs out_uses out_leaks)
  file(STRINGS "${file}" _lines REGEX "^([A-Za-z_#]|\\[\\[)")
  set(_defs "")
  set(_uses "")
  set(_leaks "")
  foreach(_l IN LISTS _lines)
    # An attribute before the declaration (`[[noreturn]] void Raise(...)`) is not its type.
    string(REGEX REPLACE "^(\\[\\[[^]]*\\]\\][ \t]*)+" "" _l "${_l}")
    if(_l MATCHES "^#[ \t]*define[ \t]+([A-Za-z_][A-Za-z0-9_]*)")
      list(APPEND _defs "${CMAKE_MATCH_1}")
      continue()
    endif()
    if(_l MATCHES "^using[ \t]+namespace[ \t]+([A-Za-z0-9_:]+)")
      list(APPEND _leaks "${CMAKE_MATCH_1}")
      continue()
    endif()
    if(_l MATCHES "^#" OR _l MATCHES "^(namespace|template|extern \"C\"|public:|private:|protected:)")
      continue()
    endif()
    if(_l MATCHES "^using[ \t]+([A-Za-z_][A-Za-z0-9_]*)[ \t]*=")
      list(APPEND _defs "${CMAKE_MATCH_1}")
      continue()
    endif()
    if(_l MATCHES "^using[ \t]+[A-Za-z0-9_:]*::([A-Za-z_][A-Za-z0-9_]*)[ \t]*$")
      # file(STRINGS) splits the line at its `;`.
      list(APPEND _uses "${CMAKE_MATCH_1}")
      continue()
    endif()
    if(_l MATCHES "^(struct|class)[ \t]+[A-Za-z_][A-Za-z0-9_]*[ \t]*$")
      # A forward declaration (`struct X;`, split at its `;`): it meets no other.
      continue()
    endif()
    if(_l MATCHES "^((static|inline|constexpr|const|thread_local)[ \t]+)*(struct|class|union|enum)[ \t]+(class[ \t]+)?([A-Za-z_][A-Za-z0-9_]*)")
      list(APPEND _defs "${CMAKE_MATCH_5}")
      continue()
    endif()
    string(REGEX MATCH "^[^(=[{;]*" _head "${_l}")
    if(_head MATCHES "operator([^ \t]*)")
      list(APPEND _defs "operator${CMAKE_MATCH_1}")
      continue()
    endif()
    string(REGEX MATCHALL "[A-Za-z_][A-Za-z0-9_:]*" _ids "${_head}")
    list(LENGTH _ids _n)
    if(_n EQUAL 0)
      continue()
    endif()
    list(GET _ids -1 _name)
    if(_name MATCHES "::" OR _name MATCHES "^[A-Z][A-Z0-9_]+$" OR _name IN_LIST _KELVOR_NOT_NAMES)
      continue()
    endif()
    if(_n LESS 2 AND NOT _head MATCHES "[&*]")
      continue()
    endif()
    list(APPEND _defs "${_name}")
    # More declarators on the line: `constexpr int kCap = 240, kRow = 375;`
    string(REGEX MATCHALL ",[ \t]*[A-Za-z_][A-Za-z0-9_]*[ \t]*=" _more "${_l}")
    foreach(_m IN LISTS _more)
      string(REGEX REPLACE "^,[ \t]*([A-Za-z_][A-Za-z0-9_]*).*" "\\1" _m "${_m}")
      list(APPEND _defs "${_m}")
    endforeach()
  endforeach()
  list(REMOVE_DUPLICATES _defs)
  list(REMOVE_DUPLICATES _uses)
  list(REMOVE_DUPLICATES _leaks)
  set(${out_defs} "${_defs}" PARENT_SCOPE)
  set(${out_uses} "${_uses}" PARENT_SCOPE)
  set(${out_leaks} "${_leaks}" PARENT_SCOPE)
endfunction()

# _kelvor_any_in(result list1 list2): whether an element of list1 is in list2.
function(_kelvor_any_in result a b)
  foreach(_x IN LISTS a)
    if(_x IN_LIST b)
      set(${result} ON PARENT_SCOPE)
      return()
    endif()
  endforeach()
  set(${result} OFF PARENT_SCOPE)
endfunction()

# kelvor_unity_batches(target size): puts the .cpp files of `target` into batches of at
# most `size` files in which no two files declare the same name.
function(kelvor_unity_batches target size)
  get_target_property(_sources ${target} SOURCES)
  get_target_property(_dir ${target} SOURCE_DIR)
  set(_count 0)
  foreach(_s IN LISTS _sources)
    if(NOT _s MATCHES "\\.cpp$")
      continue()
    endif()
    if(NOT IS_ABSOLUTE "${_s}")
      set(_s "${_dir}/${_s}")
    endif()
    _kelvor_file_names("${_s}" _defs _uses _leaks)
    set(_placed -1)
    if(_count GREATER 0)
      math(EXPR _last "${_count} - 1")
      foreach(_i RANGE ${_last})
        list(LENGTH _batch${_i}_files _size)
        if(_size GREATER_EQUAL size)
          continue()
        endif()
        # A definition meets a definition or a using-declaration of the same name.
        _kelvor_any_in(_clash "${_defs}" "${_batch${_i}_defs};${_batch${_i}_uses}")
        if(NOT _clash)
          _kelvor_any_in(_clash "${_uses}" "${_batch${_i}_defs}")
        endif()
        # A namespace an earlier file opened would meet this file's names, unless this
        # file opens it too (the files of one window split in parts).
        if(NOT _clash)
          foreach(_ns IN LISTS _batch${_i}_leaks)
            if(NOT _ns IN_LIST _leaks)
              set(_clash ON)
            endif()
          endforeach()
        endif()
        if(NOT _clash)
          set(_placed ${_i})
          break()
        endif()
      endforeach()
    endif()
    if(_placed EQUAL -1)
      set(_placed ${_count})
      math(EXPR _count "${_count} + 1")
      set(_batch${_placed}_files "")
      set(_batch${_placed}_defs "")
      set(_batch${_placed}_uses "")
      set(_batch${_placed}_leaks "")
    endif()
    list(APPEND _batch${_placed}_files "${_s}")
    list(APPEND _batch${_placed}_defs ${_defs})
    list(APPEND _batch${_placed}_uses ${_uses})
    list(APPEND _batch${_placed}_leaks ${_leaks})
  endforeach()
  if(_count EQUAL 0)
    return()
  endif()
  math(EXPR _last "${_count} - 1")
  foreach(_i RANGE ${_last})
    set_source_files_properties(${_batch${_i}_files} TARGET_DIRECTORY ${target}
      PROPERTIES UNITY_GROUP "${target}_${_i}")
  endforeach()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
endfunction()
