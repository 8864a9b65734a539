#!/usr/bin/env python3
"""Writes a large Word question and a large Excel question for the scale benchmark:

    bench/large_documents.py OUTPUT_FOLDER

OUTPUT_FOLDER/large.doc: 64 pages (768 paragraphs), with criteria large-word.ini checking 60 of them;
OUTPUT_FOLDER/large.xls: 5000 rows of 5 columns, with criteria large-excel.ini checking every cell's text
and format, the borders and the widths. The documents are written as flat ODF and converted by the office.
Both criteria files use the sample site's message texts.
"""
import pathlib
import subprocess
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[1] / "tests/data/office"))
from make_samples import NS, font_decls, text_props, write_gbk  # noqa: E402

PARAGRAPHS = 768
CHECKED = 60
ROWS = 5000
COLUMNS = "ABCDE"

SENTENCE = "会计核算应当以实际发生的交易或者事项为依据，如实反映符合确认和计量要求的各项会计要素及其他相关信息。"


def opening(i):
    return f"第{i:04d}段"


def word_document():
    styles = (f'<style:style style:name="PB" style:family="paragraph"><style:paragraph-properties '
              f'fo:line-height="150%" fo:text-indent="24pt"/>{text_props("宋体", 12)}</style:style>'
              f'<style:style style:name="PK" style:family="paragraph"><style:paragraph-properties '
              f'fo:line-height="150%" fo:text-indent="24pt" fo:text-align="justify"/>'
              f'{text_props("黑体", 12, bold=True)}</style:style>'
              '<style:style style:name="T1" style:family="text"><style:text-properties fo:color="#ff0000"/></style:style>')
    body = '<text:p text:style-name="PB">大型文档</text:p>'
    for i in range(1, PARAGRAPHS + 1):
        style = "PK" if i % 3 == 0 else "PB"
        body += (f'<text:p text:style-name="{style}">{opening(i)}{SENTENCE}<text:span text:style-name="T1">'
                 f'{SENTENCE}</text:span>{SENTENCE}</text:p>')
    return (f'<?xml version="1.0" encoding="UTF-8"?>\n<office:document {NS} office:version="1.3" '
            f'office:mimetype="application/vnd.oasis.opendocument.text">{font_decls()}'
            f'<office:automatic-styles>{styles}</office:automatic-styles>'
            f'<office:body><office:text>{body}</office:text></office:body></office:document>\n')


def word_criteria():
    checked = [i * (PARAGRAPHS // CHECKED) for i in range(1, CHECKED + 1)]
    text = f"[score]\nall_score={CHECKED * 6}\n[msg]\npath=word_1001.ini\n[paragraph]\ntitle=0\nnum={CHECKED}\n"
    text += "".join(f"p{n}={opening(i)}\n" for n, i in enumerate(checked, start=1))
    for n, i in enumerate(checked, start=1):
        font = "黑体" if i % 3 == 0 else "宋体"
        text += (f"[p{n}]\nfontname={font}\nscore_fontname=1\nsize=12.000000\nscore_size=1\n"
                 f"linespace=18.000000\nscore_linespace=1\nfirstlineindent=24.000000\nscore_firstlineindent=1\n"
                 f"bold={-1 if i % 3 == 0 else 0}\nscore_bold=1\nalignment={3 if i % 3 == 0 else 0}\nscore_alignment=1\n")
    return text


def workbook():
    styles = ('<style:style style:name="co1" style:family="table-column"><style:table-column-properties '
              'style:column-width="2.5cm"/></style:style>'
              f'<style:style style:name="Body" style:family="table-cell"><style:table-cell-properties '
              f'fo:border="0.74pt solid #000000"/>{text_props("宋体", 11)}</style:style>')
    rows = ""
    for r in range(1, ROWS + 1):
        cells = f'<table:table-cell table:style-name="Body" office:value-type="string"><text:p>项目{r}</text:p></table:table-cell>'
        for c in range(1, len(COLUMNS)):
            v = r * 10 + c
            cells += (f'<table:table-cell table:style-name="Body" office:value-type="float" office:value="{v}">'
                      f'<text:p>{v}</text:p></table:table-cell>')
        rows += f"<table:table-row>{cells}</table:table-row>"
    return (f'<?xml version="1.0" encoding="UTF-8"?>\n<office:document {NS} office:version="1.3" '
            f'office:mimetype="application/vnd.oasis.opendocument.spreadsheet">{font_decls()}'
            f'<office:automatic-styles>{styles}</office:automatic-styles><office:body><office:spreadsheet>'
            f'<table:table table:name="数据"><table:table-column table:style-name="co1" '
            f'table:number-columns-repeated="{len(COLUMNS)}"/>{rows}'
            f'</table:table></office:spreadsheet></office:body></office:document>\n')


def excel_criteria():
    texts = ""
    for r in range(1, ROWS + 1):
        texts += f"A{r}=项目{r}\n" + "".join(f"{COLUMNS[c]}{r}={r * 10 + c}\n" for c in range(1, len(COLUMNS)))
    return (f"[score]\nall_score=4\ncontent_content=1\ncontent_format=1\ncontent_border=1\nborder=1\n"
            f"[msg]\npath=excel_2001.ini\n[items]\ncontent=1\nborder=1\n"
            f"[content]\nstart=1\nend={ROWS}\ncol_start=1\ncol_end={len(COLUMNS)}\n{texts}"
            f"font=宋体\nsize=11\nbold=0\nborder_color=000000\nwidth=2\nline_style=1\n"
            f"[border]\nstart=A1\nend=E{ROWS}\ncolor=000000\nwidth=2\nline_style=1\n")


def main():
    out = pathlib.Path(sys.argv[1]).resolve()
    out.mkdir(parents=True, exist_ok=True)
    (out / "large.fodt").write_text(word_document(), encoding="utf-8")
    (out / "large.fods").write_text(workbook(), encoding="utf-8")
    for source, target in (("large.fodt", "doc"), ("large.fods", "xls:MS Excel 97")):
        subprocess.run(["soffice", f"-env:UserInstallation=file://{out}/profile", "--headless", "--convert-to",
                        target, "--outdir", str(out), str(out / source)], check=True, stdout=subprocess.DEVNULL)
    write_gbk(out / "large-word.ini", word_criteria())
    write_gbk(out / "large-excel.ini", excel_criteria())


if __name__ == "__main__":
    main()
