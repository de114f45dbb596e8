# The dialogue workbook tools of the real executable: exit status, messages, and what they write.
#   cmake -DEXE=dreamward -DDATA=data -DMOD=unwritable_mod -DWORK=dir -P import_cli.cmake
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(common --save-dir ${WORK}/saves)

# Runs the executable; `name`_code, `name`_out and `name`_err hold what came back.
function(run name)
  execute_process(COMMAND ${EXE} ${common} ${ARGN} RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(${name}_code "${code}" PARENT_SCOPE)
  set(${name}_out "${out}" PARENT_SCOPE)
  set(${name}_err "${err}" PARENT_SCOPE)
endfunction()

function(expect name code pattern)
  if(NOT "${${name}_code}" STREQUAL "${code}")
    message(FATAL_ERROR "${name}: exit ${${name}_code}, expected ${code}\n${${name}_out}${${name}_err}")
  endif()
  if(NOT "${${name}_out}${${name}_err}" MATCHES "${pattern}")
    message(FATAL_ERROR "${name}: expected a message matching \"${pattern}\", got\n${${name}_out}${${name}_err}")
  endif()
endfunction()

# A workbook written by hand: the sheet's rows, inline strings.
function(hand_book path rows)
  set(dir ${WORK}/book-parts)
  file(REMOVE_RECURSE ${dir})
  file(WRITE ${dir}/_rels/.rels "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\"><Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" Target=\"xl/workbook.xml\"/></Relationships>")
  file(WRITE ${dir}/xl/workbook.xml "<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"><sheets><sheet name=\"对话\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>")
  file(WRITE ${dir}/xl/_rels/workbook.xml.rels "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\"><Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet\" Target=\"worksheets/sheet1.xml\"/></Relationships>")
  if(NOT rows STREQUAL "no sheet")
    file(WRITE ${dir}/xl/worksheets/sheet1.xml "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetData>${rows}</sheetData></worksheet>")
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} -E tar cf ${path} --format=zip _rels xl WORKING_DIRECTORY ${dir})
endfunction()

# Export the shipped dialogues and import them again: the dialogues file comes back byte for byte.
run(export --export-dialogues ${WORK}/shipped.xlsx)
expect(export 0 "dialogues exported into")
run(import --import-dialogues ${WORK}/shipped.xlsx --out ${WORK}/out/dialogues.json)
expect(import 0 "dialogues imported into")
file(READ ${WORK}/out/dialogues.json imported)
file(READ ${DATA}/content/dialogues.json shipped)
if(NOT imported STREQUAL shipped)
  message(FATAL_ERROR "the imported dialogues differ from the shipped ones")
endif()

# Without --out the import writes into the mod's dialogues file.
file(MAKE_DIRECTORY ${WORK}/mod)
run(into_mod --mod ${WORK}/mod --import-dialogues ${WORK}/shipped.xlsx)
expect(into_mod 0 "imported into ${WORK}/mod/content/dialogues.json")

# Bad workbooks: exit 1, the place named, the dialogues file untouched.
file(WRITE ${WORK}/kept.json "the dialogues as they were\n")
file(WRITE ${WORK}/text.xlsx "DiaName,LastChose\n")
hand_book(${WORK}/no_sheet.xlsx "no sheet")
hand_book(${WORK}/bad_ref.xlsx "<row r=\"3\"><c r=\"3A\" t=\"inlineStr\"><is><t>1</t></is></c></row>")
hand_book(${WORK}/no_slash.xlsx "<row r=\"3\"><c r=\"A3\" t=\"inlineStr\"><is><t>1</t></is></c><c r=\"B3\" t=\"inlineStr\"><is><t>开场</t></is></c><c r=\"K3\" t=\"inlineStr\"><is><t>第一句</t></is></c><c r=\"L3\" t=\"inlineStr\"><is><t>1昵称医生没有斜线</t></is></c></row>")
# A line cell that is no text: half of a character's escape, or a byte that is not UTF-8.
set(line_row "<row r=\"3\"><c r=\"A3\" t=\"inlineStr\"><is><t>1</t></is></c><c r=\"B3\" t=\"inlineStr\"><is><t>开场</t></is></c><c r=\"K3\" t=\"inlineStr\"><is><t>")
hand_book(${WORK}/half_escape.xlsx "${line_row}半个_xD800_字</t></is></c></row>")
string(ASCII 255 not_utf8)
hand_book(${WORK}/not_utf8.xlsx "${line_row}坏${not_utf8}字</t></is></c></row>")
set(bad_line "the cell K3 of the sheet \"对话\" \\(row 3, column 11\\) is not valid")
foreach(bad "text.xlsx|text.xlsx: the file is not an xlsx workbook"
            "half_escape.xlsx|half_escape.xlsx: ${bad_line}: its escape \"_xD800_\" is no character"
            "not_utf8.xlsx|not_utf8.xlsx: ${bad_line}: its text is not UTF-8 \\(at byte 4\\)"
            "no_sheet.xlsx|the workbook's sheet \"对话\" is missing"
            "bad_ref.xlsx|the cell reference \"3A\" in xl/worksheets/sheet1.xml is not valid"
            "no_slash.xlsx|no_slash.xlsx: row 3, column 12 \\(L\\): the line \"1昵称医生没有斜线\" starts with \"1\"")
  string(REPLACE "|" ";" parts "${bad}")
  list(GET parts 0 book)
  list(GET parts 1 message)
  run(bad_${book} --import-dialogues ${WORK}/${book} --out ${WORK}/kept.json)
  expect(bad_${book} 1 "${message}.*nothing was imported")
  file(READ ${WORK}/kept.json kept)
  if(NOT kept STREQUAL "the dialogues as they were\n")
    message(FATAL_ERROR "${book}: the dialogues file was changed")
  endif()
endforeach()

# What the workbook cannot hold is refused, and no workbook is written.
run(refused --mod ${MOD} --export-dialogues ${WORK}/refused.xlsx)
expect(refused 1 "cannot export the dialogues: dialogue \"爱丽丝的来访\" \\(row 3\\): Dias\\[0\\]\\.CharPic \"爱丽丝\" is not two characters")
if(EXISTS ${WORK}/refused.xlsx)
  message(FATAL_ERROR "a refused export wrote a workbook")
endif()
