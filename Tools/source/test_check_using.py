#!/usr/bin/python3
"""The using-directive check tells a directive that leaks past its scope from one that stays in it."""
import contextlib
import io
import pathlib
import sys
import tempfile
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import check_using  # noqa: E402

DIRECTIVE = "using namespace std::chrono;"

# (file name, text, lines the check reports)
CASES = [
    ("FileScope.cpp", f"#include <chrono>\n{DIRECTIVE}\nint f();\n", [2]),
    ("Unnamed.cpp", f"namespace {{\n\n{DIRECTIVE}\n\n}}  // namespace\n", [3]),
    ("Named.cpp", f"namespace a_test {{\n{DIRECTIVE}\n}}\n", []),
    ("UnnamedInNamed.cpp", f"namespace a_test {{\nnamespace {{\n{DIRECTIVE}\n}}\n}}\n", []),
    ("NestedName.cpp", f"namespace a::b {{\n{DIRECTIVE}\n}}\n", []),
    ("Function.cpp", f"void f() {{\n  if (true) {{\n    {DIRECTIVE}\n  }}\n}}\n", []),
    ("AfterFunction.cpp", f"namespace {{\nvoid f() {{ {{ }} }}\n{DIRECTIVE}\n}}\n", [3]),
    ("InExternC.cpp", f'extern "C" {{\n{DIRECTIVE}\n}}\n', []),
    ("HeaderNamed.h", f"#pragma once\nnamespace a {{\n{DIRECTIVE}\n}}\n", [3]),
    ("HeaderFunction.h", f"#pragma once\ninline void f() {{ {DIRECTIVE} }}\n", []),
    ("Comments.cpp", f"// {DIRECTIVE}\n/* {{\n{DIRECTIVE} */\nconst char* s = \"{DIRECTIVE} {{\";\n"
                     f"const char* r = R\"x({DIRECTIVE} }})x\";\nchar c = '{{';\n", []),
    ("Declarations.cpp", "using std::string;\nusing Seconds = std::chrono::seconds;\nnamespace fs = std::filesystem;\n", []),
    ("TwoAtFileScope.cpp", f"{DIRECTIVE}\nnamespace x {{ }}\nusing namespace std;\n", [1, 3]),
]


class CheckUsingTest(unittest.TestCase):
    def test_each_case_reports_exactly_the_leaking_lines(self):
        with tempfile.TemporaryDirectory() as t:
            for name, text, lines in CASES:
                path = pathlib.Path(t) / name
                path.write_text(text, encoding="utf-8")
                with self.subTest(name):
                    self.assertEqual([line for line, _ in check_using.problems(path)], lines)

    def test_a_folder_with_one_leak_fails_and_names_file_and_line(self):
        with tempfile.TemporaryDirectory() as t:
            (pathlib.Path(t) / "Good.cpp").write_text("void f() { using namespace std; }\n", encoding="utf-8")
            (pathlib.Path(t) / "Bad.cpp").write_text(f"\n{DIRECTIVE}\n", encoding="utf-8")
            out = io.StringIO()
            with contextlib.redirect_stdout(out):
                code = check_using.main([t])
            self.assertEqual(code, 1)
            self.assertIn("Bad.cpp:2:", out.getvalue())
            self.assertNotIn("Good.cpp", out.getvalue())


if __name__ == "__main__":
    unittest.main()
