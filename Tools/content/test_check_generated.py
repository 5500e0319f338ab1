#!/usr/bin/python3
"""The generated-content check passes on the committed content and catches a hand edit."""
import contextlib
import io
import pathlib
import shutil
import sys
import tempfile
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import check_generated  # noqa: E402

CONTENT = check_generated.REPO / "Content"
LISTS = ["ScriptableObject/OjisanDataList.json", "ScriptableObject/ObasanDataList.json"]


@contextlib.contextmanager
def copy_of_content():
    """The generated part of the committed content, in a scratch folder."""
    with tempfile.TemporaryDirectory() as t:
        content = pathlib.Path(t) / "Content"
        shutil.copytree(CONTENT / "Scene", content / "Scene")
        for rel in LISTS:
            (content / rel).parent.mkdir(parents=True, exist_ok=True)
            shutil.copy(CONTENT / rel, content / rel)
        yield content


def check(content):
    out = io.StringIO()
    with contextlib.redirect_stdout(out):
        code = check_generated.main(content)
    return code, out.getvalue()


def insert_space(f):
    f.write_text(f.read_text(encoding="utf-8").replace("Canvas", "Canvas ", 1), encoding="utf-8")


class CheckGeneratedTest(unittest.TestCase):
    def test_the_committed_content_is_what_the_generators_make(self):
        with copy_of_content() as content:
            self.assertEqual(check(content), (0, ""))

    def test_a_hand_edit_a_stray_or_a_lost_file_fails_naming_it(self):
        cases = [
            ("Scene/Title.json", lambda c: insert_space(c / "Scene/Title.json")),
            (LISTS[0], lambda c: (c / LISTS[0]).write_text("{}\n", encoding="utf-8")),
            ("Scene/Extra.json", lambda c: (c / "Scene/Extra.json").write_text("{}\n", encoding="utf-8")),
            ("Scene/Common.json", lambda c: (c / "Scene/Common.json").unlink()),
        ]
        for rel, change in cases:
            with self.subTest(rel), copy_of_content() as content:
                change(content)
                code, out = check(content)
                self.assertEqual(code, 1)
                self.assertIn(f"Content/{rel}", out)


if __name__ == "__main__":
    unittest.main()
