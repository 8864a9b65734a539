#!/usr/bin/env python3
"""Builds the Word and Excel documents of the sample question bank and of the office tests.

Each document is written as flat ODF (.fodt / .fods) and converted to .doc / .xls (one also to .xlsx) by
LibreOffice; formatting LibreOffice cannot write (Excel's built-in short date, centre across selection) is
then set in the converted files' bytes. So the committed binaries can always be made again from this
script:

    tests/data/office/make_samples.py

Outputs: the candidate's files, criteria files and message texts (GBK) of the sample site's Word question
(101/1001.doc) and Excel question (102/2001.xls); the answer variants (right, partly right, wrong) and the
property documents in tests/data/office/.

tests/support/sample_bank_models.cpp describes the same documents for the in-memory Office model, and
sample-bank-word.json / sample-bank-excel.json hold the scores both give (examscore --json --explain):
change them with the documents.
"""
import base64
import os
import pathlib
import re
import shutil
import struct
import subprocess
import tempfile
import zipfile
import zlib

HERE = pathlib.Path(__file__).resolve().parent
ROOT = HERE.parents[2]
WEB_ROOT = ROOT / "site/server/nginx/html"

NS = ('xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" '
      'xmlns:style="urn:oasis:names:tc:opendocument:xmlns:style:1.0" '
      'xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0" '
      'xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0" '
      'xmlns:draw="urn:oasis:names:tc:opendocument:xmlns:drawing:1.0" '
      'xmlns:fo="urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0" '
      'xmlns:xlink="http://www.w3.org/1999/xlink" '
      'xmlns:svg="urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0" '
      'xmlns:chart="urn:oasis:names:tc:opendocument:xmlns:chart:1.0" '
      'xmlns:number="urn:oasis:names:tc:opendocument:xmlns:datastyle:1.0" '
      'xmlns:of="urn:oasis:names:tc:opendocument:xmlns:of:1.2" '
      'xmlns:loext="urn:org:documentfoundation:names:experimental:office:xmlns:loext:1.0"')

FONTS = ["宋体", "黑体", "楷体", "Arial", "Times New Roman"]


def font_decls():
    return "<office:font-face-decls>" + "".join(
        f'<style:font-face style:name="{f}" svg:font-family="{f}"/>' for f in FONTS) + "</office:font-face-decls>"


def text_props(font="宋体", size=12, bold=False, italic=False, color=None, extra=""):
    """Character properties set alike for Western and Asian text, as Word keeps one of each."""
    p = (f'style:font-name="{font}" style:font-name-asian="{font}" '
         f'fo:font-size="{size}pt" style:font-size-asian="{size}pt" ')
    if bold:
        p += 'fo:font-weight="bold" style:font-weight-asian="bold" '
    if italic:
        p += 'fo:font-style="italic" style:font-style-asian="italic" '
    if color:
        p += f'fo:color="{color}" '
    return f"<style:text-properties {p}{extra}/>"


# ----------------------------------------------------------------------------------------------- Word

BODY = [
    "会计基础知识",
    "会计是以货币为主要计量单位，反映和监督一个单位经济活动的一种经济管理工作。",
    "会计的基本职能包括会计核算和会计监督两个方面。",
    "以下为某企业月末货币资金余额：",
]
TABLE = [["项目", "金额", "备注"], ["现金", "1000", "库存"], ["银行存款", "5000", "活期"]]


def word_document(styles, paragraphs):
    return (f'<?xml version="1.0" encoding="UTF-8"?>\n<office:document {NS} office:version="1.3" '
            f'office:mimetype="application/vnd.oasis.opendocument.text">{font_decls()}'
            f'<office:automatic-styles>{styles}</office:automatic-styles>'
            f'<office:body><office:text>{paragraphs}</office:text></office:body></office:document>\n')


def word_table(header_bold, border):
    cells = ""
    for r, row in enumerate(TABLE):
        style = "TH" if r == 0 and header_bold else "TD"
        cells += "<table:table-row>" + "".join(
            f'<table:table-cell table:style-name="Cell"><text:p text:style-name="{style}">{c}</text:p>'
            f'</table:table-cell>' for c in row) + "</table:table-row>"
    styles = (f'<style:style style:name="Tbl" style:family="table"><style:table-properties style:width="15cm" '
              f'table:align="left"/></style:style>'
              f'<style:style style:name="Col" style:family="table-column"><style:table-column-properties '
              f'style:column-width="5cm"/></style:style>'
              f'<style:style style:name="Cell" style:family="table-cell"><style:table-cell-properties '
              f'fo:border="{border}" fo:padding="0.1cm"/></style:style>'
              f'<style:style style:name="TH" style:family="paragraph">{text_props(bold=True)}</style:style>'
              f'<style:style style:name="TD" style:family="paragraph">{text_props()}</style:style>')
    body = (f'<table:table table:name="T1" table:style-name="Tbl"><table:table-column table:style-name="Col" '
            f'table:number-columns-repeated="3"/>{cells}</table:table>')
    return styles, body


def word_answer(font, color, spacing, with_table, header_bold):
    """The candidate's document: paragraph 2 formatted as asked (or not), a table inserted (or not)."""
    p2 = (f'<style:style style:name="P2" style:family="paragraph"><style:paragraph-properties '
          f'fo:line-height="{spacing}" fo:text-indent="28pt" fo:margin-top="6pt" fo:margin-bottom="6pt"/>'
          f'{text_props(font, 14, bold=True, color=color)}</style:style>'
          f'<style:style style:name="PB" style:family="paragraph">{text_props()}</style:style>')
    paragraphs = f'<text:p text:style-name="PB">{BODY[0]}</text:p><text:p text:style-name="P2">{BODY[1]}</text:p>'
    paragraphs += "".join(f'<text:p text:style-name="PB">{t}</text:p>' for t in BODY[2:])
    styles = p2
    if with_table:
        table_styles, table = word_table(header_bold, "0.5pt solid #000000")
        styles += table_styles
        paragraphs += table + '<text:p text:style-name="PB"/>'
    return word_document(styles, paragraphs)


def word_borders():
    """A table whose first cell has a thick red border and every other cell a thin black one."""
    table_styles, table = word_table(False, "0.5pt solid #000000")
    table_styles += ('<style:style style:name="Red" style:family="table-cell"><style:table-cell-properties '
                     'fo:border="1.5pt solid #ff0000" fo:padding="0.1cm"/></style:style>')
    table = table.replace('table:style-name="Cell"', 'table:style-name="Red"', 1)
    styles = f'<style:style style:name="PB" style:family="paragraph">{text_props()}</style:style>'
    return word_document(styles + table_styles, table + '<text:p text:style-name="PB"/>')


def word_question():
    styles = f'<style:style style:name="PB" style:family="paragraph">{text_props()}</style:style>'
    return word_document(styles, "".join(f'<text:p text:style-name="PB">{t}</text:p>' for t in BODY))


def tiny_png(width, height):
    raw = b"".join(b"\x00" + b"\x80\x40\x20" * width for _ in range(height))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(raw)) + chunk(b"IEND", b""))


# One paragraph per property the Word session reads; word_properties_test.cpp holds the expected values.
WORD_PROPERTY_PARAGRAPHS = [
    ("plain", "", ""),
    ("italic underlined", "", 'fo:font-style="italic" style:font-style-asian="italic" '
     'style:text-underline-style="solid" style:text-underline-width="auto" style:text-underline-color="font-color"'),
    ("double underline", "", 'style:text-underline-style="solid" style:text-underline-type="double" '
     'style:text-underline-width="auto" style:text-underline-color="font-color"'),
    ("scaled spaced embossed", "", 'style:text-scale="80%" fo:letter-spacing="2pt" style:font-relief="embossed"'),
    ("right aligned indented", 'fo:text-align="end" fo:margin-left="0.5cm" fo:margin-right="1cm" '
     'fo:text-indent="-0.5cm"', ""),
    ("justified exactly 18 pt", 'fo:text-align="justify" fo:line-height="18pt"', ""),
    ("centred double spaced", 'fo:text-align="center" fo:line-height="200%"', ""),
    ("shaded yellow blue text", "", 'fo:background-color="#ffff00" fo:color="#0000ff"'),
]


def word_properties():
    styles = ""
    paragraphs = ""
    for i, (text, para, chars) in enumerate(WORD_PROPERTY_PARAGRAPHS):
        styles += (f'<style:style style:name="Q{i}" style:family="paragraph">'
                   f'<style:paragraph-properties {para}/>{text_props("Arial", 10.5, extra=chars)}</style:style>')
        paragraphs += f'<text:p text:style-name="Q{i}">{text}</text:p>'
    picture = base64.b64encode(tiny_png(8, 4)).decode()
    styles += ('<style:style style:name="Pic" style:family="graphic"><style:graphic-properties '
               'draw:luminance="20%"/></style:style>')
    paragraphs += ('<text:p text:style-name="Q0">picture <draw:frame draw:style-name="Pic" draw:name="Picture1" '
                   'text:anchor-type="as-char" svg:width="2cm" svg:height="1cm"><draw:image>'
                   f'<office:binary-data>{picture}</office:binary-data></draw:image></draw:frame></text:p>')
    table_styles, table = word_table(True, "1.5pt solid #ff0000")
    row_styles = ('<style:style style:name="Row" style:family="table-row"><style:table-row-properties '
                  'style:row-height="1cm"/></style:style>')
    table = table.replace("<table:table-row>", '<table:table-row table:style-name="Row">', 1)
    return word_document(styles + table_styles + row_styles, paragraphs + table + '<text:p text:style-name="Q0"/>')


WORD_CRITERIA = """; 样题 1001：段落格式与插入表格
[score]
all_score=14
[msg]
path=word_1001.ini
[paragraph]
title=0
num=1
p1=会计是以货币
[p1]
fontname=黑体
score_fontname=1
size=14.000000
score_size=1
bold=-1
score_bold=1
color=0000ff
score_color=1
linespace=18.000000
score_linespace=1
firstlineindent=28.000000
score_firstlineindent=1
spaceafter=6.000000
spacebefore=6.000000
score_spaceafter=1
[table]
column=3
row=3
score_column=1
score_row=1
b_width=4
score_width=1
[row]
check=1
1_bold=-1
1_score=2
[cell]
check=2-1,3-2
[rc2-1]
text=现金
score_text=1
[rc3-2]
text=5000
score_text=1
"""

WORD_MESSAGES = """[msg]
font=字体设置不正确
size=字号设置不正确
bold=加粗设置不正确
color=字体颜色设置不正确
space=段落间距设置不正确
indent=缩进设置不正确
text=单元格内容不正确
italic=倾斜设置不正确
align=对齐方式设置不正确
"""

# ----------------------------------------------------------------------------------------------- Excel

SHEET = "成绩"
GRADES = [["姓名", "会计", "税法", "总分"], ["张三", 85, 78], ["李四", 92, 88], ["王五", 76, 69], ["赵六", 64, 90]]


def cell(value, style, formula=None):
    if isinstance(value, str):
        return f'<table:table-cell table:style-name="{style}" office:value-type="string"><text:p>{value}</text:p></table:table-cell>'
    f = f' table:formula="{formula}"' if formula else ""
    return (f'<table:table-cell table:style-name="{style}"{f} office:value-type="float" office:value="{value}">'
            f'<text:p>{value}</text:p></table:table-cell>')


def chart_frame(title, legend, labels):
    label_style = 'chart:data-label-number="value"' if labels else 'chart:data-label-number="none"'
    legend_xml = '<chart:legend chart:legend-position="end"/>' if legend else ""
    return f'''<draw:frame draw:z-index="0" draw:name="Chart1" svg:width="12cm" svg:height="7cm" svg:x="0.5cm" svg:y="4cm">
<draw:object draw:notify-on-update-of-ranges="{SHEET}.A2:{SHEET}.B6">
<office:document office:version="1.3" office:mimetype="application/vnd.oasis.opendocument.chart">
<office:automatic-styles><style:style style:name="S1" style:family="chart"><style:chart-properties {label_style}/></style:style></office:automatic-styles>
<office:body><office:chart><chart:chart chart:class="chart:bar" svg:width="12cm" svg:height="7cm">
<chart:title><text:p>{title}</text:p></chart:title>{legend_xml}
<chart:plot-area table:cell-range-address="{SHEET}.A2:{SHEET}.B6" chart:data-source-has-labels="both">
<chart:axis chart:dimension="x" chart:name="primary-x"><chart:categories table:cell-range-address="{SHEET}.A3:{SHEET}.A6"/></chart:axis>
<chart:axis chart:dimension="y" chart:name="primary-y"/>
<chart:series chart:style-name="S1" chart:values-cell-range-address="{SHEET}.B3:{SHEET}.B6" chart:label-cell-address="{SHEET}.B2" chart:class="chart:bar"/>
</chart:plot-area></chart:chart></office:chart></office:body></office:document>
</draw:object></draw:frame>'''


def workbook(title_done, borders, header_fill, chart):
    """The grade table; the candidate's work: title merged and formatted, borders, header fill, and a chart
    (`chart` is None, "with legend" or "without legend")."""
    border = 'fo:border="0.74pt solid #000000"' if borders else ""
    fill = 'fo:background-color="#ffff00"' if header_fill else ""
    title_cell = (f'<style:table-cell-properties style:vertical-align="middle"/><style:paragraph-properties '
                  f'fo:text-align="center"/>{text_props("黑体", 16, bold=True)}' if title_done
                  else text_props("宋体", 11))
    styles = (f'<style:style style:name="co1" style:family="table-column"><style:table-column-properties '
              f'style:column-width="2.5cm"/></style:style>'
              f'<style:style style:name="Title" style:family="table-cell">{title_cell}</style:style>'
              f'<style:style style:name="Head" style:family="table-cell"><style:table-cell-properties {border} {fill}/>'
              f'{text_props("宋体", 11, bold=True)}</style:style>'
              f'<style:style style:name="Body" style:family="table-cell"><style:table-cell-properties {border}/>'
              f'{text_props("宋体", 11)}</style:style>')
    span = ' table:number-columns-spanned="4" table:number-rows-spanned="1"' if title_done else ""
    rows = (f'<table:table-row><table:table-cell table:style-name="Title" office:value-type="string"{span}>'
            f'<text:p>学生成绩表</text:p></table:table-cell>'
            + ('<table:covered-table-cell table:number-columns-repeated="3"/>' if title_done else "")
            + "</table:table-row>")
    rows += "<table:table-row>" + "".join(cell(v, "Head") for v in GRADES[0]) + "</table:table-row>"
    for i, (name, a, b) in enumerate(GRADES[1:], start=3):
        rows += ("<table:table-row>" + cell(name, "Body") + cell(a, "Body") + cell(b, "Body") +
                 cell(a + b, "Body", f"of:=[.B{i}]+[.C{i}]") + "</table:table-row>")
    shapes = f"<table:shapes>{chart_frame('会计成绩', chart == 'with legend', False)}</table:shapes>" if chart else ""
    return (f'<?xml version="1.0" encoding="UTF-8"?>\n<office:document {NS} office:version="1.3" '
            f'office:mimetype="application/vnd.oasis.opendocument.spreadsheet">{font_decls()}'
            f'<office:automatic-styles>{styles}</office:automatic-styles><office:body><office:spreadsheet>'
            f'<table:table table:name="{SHEET}">{shapes}<table:table-column table:style-name="co1" '
            f'table:number-columns-repeated="4"/>{rows}</table:table></office:spreadsheet></office:body></office:document>\n')


def excel_criteria():
    texts = "".join(f"{'ABCD'[j]}{2}={v}\n" for j, v in enumerate(GRADES[0]))
    for i, (name, a, b) in enumerate(GRADES[1:], start=3):
        texts += f"A{i}={name}\nB{i}={a}\nC{i}={b}\nD{i}={a + b}\n"
    return f"""; 样题 2001：标题、表格边框与图表
[score]
all_score=17
gloal_row=1
gloal_col=1
title_merge=1
title_content=1
title_align=1
title_font=1
title_bold=1
title=1
content_content=1
content_format=1
content_exception=1
border=1
chart_data_label=1
chart_has_legend=1
chart_title=1
[msg]
path=excel_2001.ini
[items]
title=1
content=1
border=1
chart=1
[gloal]
row=6
col=4
[title]
row_num=1
col_num=1
merge_num=4
merge=-1
content=学生成绩表
align=-4108
font=黑体
size=16
bold=-1
[content]
start=2
end=6
col_start=1
col_end=4
{texts}font=宋体
size=11
bold=0
exception=A2,B2,C2,D2
A2_bold=-1
B2_bold=-1
C2_bold=-1
D2_bold=-1
[border]
start=A2
end=D6
color=000000
width=2
line_style=1
[chart]
type=3
series_num=1
series_1=会计
series_formula_1==SERIES({SHEET}!$B$2,{SHEET}!$A$3:$A$6,{SHEET}!$B$3:$B$6,1)
data_label=0
has_legend=1
data_table=0
title=会计成绩
"""


EXCEL_MESSAGES = """[msg]
cell_merge=没有合并单元格
title=标题内容不正确
align=对齐方式不正确
v_align=垂直对齐方式不正确
font=字体不正确
size=字号不正确
bold=加粗设置不正确
color=字体颜色不正确
content=内容不正确
line_style=线型不正确
width=粗细不正确
chart=没有插入正确的图表
type=图表类型不正确
data_label=数据标签设置不正确
legend=图例设置不正确
data_table=数据表设置不正确
"""


def excel_properties():
    """Cells with one property each, for excel_properties_test.cpp."""
    styles = ""
    rows = ""
    cases = [
        ('fo:text-align="end"', "", ""),
        ('fo:text-align="center"', 'style:vertical-align="top"', ""),
        ("", 'style:vertical-align="middle"', 'fo:font-style="italic" style:text-underline-style="solid" '
         'style:text-underline-width="auto" style:text-underline-color="font-color" fo:color="#ff0000"'),
        ("", 'fo:background-color="#c0c0c0" fo:border-bottom="2.5pt solid #0000ff"', ""),
        ("", 'fo:border-top="1.75pt dashed #000000" fo:border-left="0.74pt dotted #ff0000"', ""),
    ]
    for i, (para, cellp, chars) in enumerate(cases):
        styles += (f'<style:style style:name="C{i}" style:family="table-cell"><style:table-cell-properties {cellp}/>'
                   f'<style:paragraph-properties {para}/>{text_props("Arial", 10, extra=chars)}</style:style>')
        rows += f'<table:table-row>{cell(f"case {i + 1}", f"C{i}")}</table:table-row>'
    styles += ('<style:style style:name="Wide" style:family="table-column"><style:table-column-properties '
               'style:column-width="3cm"/></style:style>')
    return (f'<?xml version="1.0" encoding="UTF-8"?>\n<office:document {NS} office:version="1.3" '
            f'office:mimetype="application/vnd.oasis.opendocument.spreadsheet">{font_decls()}'
            f'<office:automatic-styles>{styles}</office:automatic-styles><office:body><office:spreadsheet>'
            f'<table:table table:name="Data sheet"><table:table-column table:style-name="Wide"/>{rows}</table:table>'
            f'</office:spreadsheet></office:body></office:document>\n')


# ----------------------------------------------------------------------------------------------- fidelity

def word_fidelity():
    """What Word reports differently from a plain reading: a paragraph holding only a picture, one starting
    with a picture, a multiple line spacing Word stores as 259/240 lines, a drop cap, a table with a
    vertical merge."""
    picture = base64.b64encode(tiny_png(8, 4)).decode()
    frame = ('<draw:frame draw:name="{name}" text:anchor-type="as-char" svg:width="1cm" svg:height="0.5cm">'
             f'<draw:image><office:binary-data>{picture}</office:binary-data></draw:image></draw:frame>')
    styles = (f'<style:style style:name="PB" style:family="paragraph">{text_props()}</style:style>'
              f'<style:style style:name="PL" style:family="paragraph"><style:paragraph-properties '
              f'fo:line-height="108%"/>{text_props()}</style:style>'
              f'<style:style style:name="PD" style:family="paragraph"><style:paragraph-properties>'
              f'<style:drop-cap style:lines="2" style:length="1" style:distance="0cm"/></style:paragraph-properties>'
              f'{text_props()}</style:style>'
              '<style:style style:name="Cell" style:family="table-cell"><style:table-cell-properties '
              'fo:border="0.5pt solid #000000"/></style:style>')
    cell = ('<table:table-cell table:style-name="Cell"{span}><text:p text:style-name="PB">{text}</text:p>'
            '</table:table-cell>')
    table = ('<table:table table:name="T1"><table:table-column table:number-columns-repeated="2"/>'
             '<table:table-row>' + cell.format(span=' table:number-rows-spanned="2"', text="合并") +
             cell.format(span="", text="甲") + '</table:table-row><table:table-row><table:covered-table-cell/>' +
             cell.format(span="", text="乙") + '</table:table-row></table:table>')
    body = (f'<text:p text:style-name="PB">图片段落</text:p>'
            f'<text:p text:style-name="PB">{frame.format(name="Picture1")}</text:p>'
            f'<text:p text:style-name="PB">{frame.format(name="Picture2")}图后文字</text:p>'
            f'<text:p text:style-name="PL">行距1.08倍</text:p><text:p text:style-name="PD">首字下沉</text:p>'
            f'{table}<text:p text:style-name="PB"/>')
    return word_document(styles, body)


# A page saved as HTML and named .doc, as Word users do.
WORD_HTML = ('<html><head><meta http-equiv="Content-Type" content="text/html; charset=utf-8"><title>网页</title>'
             '</head><body><p>网页保存的文档</p><p>第二段</p></body></html>\n')


def excel_fidelity():
    """Values Excel displays in its own way: General numbers of a formula and of a large number, the
    built-in short date and a 年月日 date, a chart whose series names come from number cells or nowhere."""
    styles = ('<number:date-style style:name="N1" number:automatic-order="true" number:format-source="language">'
              '<number:year number:style="long"/><number:text>/</number:text><number:month/>'
              '<number:text>/</number:text><number:day/></number:date-style>'
              '<number:date-style style:name="N2"><number:year number:style="long"/><number:text>年</number:text>'
              '<number:month/><number:text>月</number:text><number:day/><number:text>日</number:text>'
              '</number:date-style>'
              f'<style:style style:name="Body" style:family="table-cell">{text_props("宋体", 11)}</style:style>'
              '<style:style style:name="D1" style:family="table-cell" style:data-style-name="N1"/>'
              '<style:style style:name="D2" style:family="table-cell" style:data-style-name="N2"/>')

    def date(style, value):
        return (f'<table:table-cell table:style-name="{style}" office:value-type="date" office:date-value="{value}">'
                f'<text:p>{value}</text:p></table:table-cell>')
    rows = [
        cell("项目", "Body") + cell(2023, "Body") + cell(2024, "Body"),
        cell("收入", "Body") + cell(100, "Body") + cell(300, "Body"),
        cell("成本", "Body") + cell(100 / 3, "Body", "of:=[.B2]/3") + cell(123456789012, "Body") +
        '<table:table-cell table:formula="of:=1/0" office:value-type="float" office:value="0"><text:p>#DIV/0!</text:p>'
        '</table:table-cell>',
        date("D1", "2023-05-01") + date("D2", "2023-05-01") + cell(1 / 3, "Body", "of:=1/3"),
    ]
    plot = ('<chart:plot-area table:cell-range-address="数据.A2:数据.C3"><chart:axis chart:dimension="x" '
            'chart:name="primary-x"><chart:categories table:cell-range-address="数据.A2:数据.A3"/></chart:axis>'
            '<chart:axis chart:dimension="y" chart:name="primary-y"/>'
            '<chart:series chart:values-cell-range-address="数据.B2:数据.B3" chart:label-cell-address="数据.B1" '
            'chart:class="chart:bar"/><chart:series chart:values-cell-range-address="数据.C2:数据.C3" '
            'chart:class="chart:bar"/></chart:plot-area>')
    chart = ('<draw:frame draw:z-index="0" draw:name="Chart1" svg:width="10cm" svg:height="6cm" svg:x="0.5cm" '
             'svg:y="3cm"><draw:object draw:notify-on-update-of-ranges="数据.A1:数据.C3"><office:document '
             'office:version="1.3" office:mimetype="application/vnd.oasis.opendocument.chart"><office:body>'
             f'<office:chart><chart:chart chart:class="chart:bar" svg:width="10cm" svg:height="6cm">{plot}'
             '</chart:chart></office:chart></office:body></office:document></draw:object></draw:frame>')
    return (f'<?xml version="1.0" encoding="UTF-8"?>\n<office:document {NS} office:version="1.3" '
            f'office:mimetype="application/vnd.oasis.opendocument.spreadsheet">{font_decls()}'
            f'<office:automatic-styles>{styles}</office:automatic-styles><office:body><office:spreadsheet>'
            f'<table:table table:name="数据"><table:shapes>{chart}</table:shapes>'
            '<table:table-column table:number-columns-repeated="3"/>'
            + "".join(f"<table:table-row>{r}</table:table-row>" for r in rows) +
            '</table:table></office:spreadsheet></office:body></office:document>\n')


def use_builtin_short_date(path, custom):
    """Points the cell formats (XF records) that use the custom format `custom` to Excel's built-in short
    date (index 14), as a workbook saved by Excel stores a typed date: Excel shows index 14 in the short
    date form of its language, and the office does not write it."""
    data = bytearray(path.read_bytes())
    at = data.find(b"\xe0\x00\x14\x00")
    while at >= 0:
        if struct.unpack_from("<H", data, at + 6)[0] == custom:
            struct.pack_into("<H", data, at + 6, 14)
        at = data.find(b"\xe0\x00\x14\x00", at + 4)
    path.write_bytes(bytes(data))


# Cells whose format carries this number format become centre across selection in the converted workbooks.
CENTRE_ACROSS_MARK = "0.0000"


def excel_centre_across():
    """A title centred across A1:C1 (made so by centre_across_xls / centre_across_xlsx, as the office
    writes no such alignment), a real merged and centred A2:C2, a centred single cell A3."""
    paragraph = '<style:paragraph-properties fo:text-align="center"/>'
    styles = (f'<number:number-style style:name="N9"><number:number number:decimal-places="4" '
              f'number:min-decimal-places="4" number:min-integer-digits="1"/></number:number-style>'
              f'<style:style style:name="Across" style:family="table-cell" style:data-style-name="N9">{paragraph}'
              f'{text_props("宋体", 11)}</style:style>'
              f'<style:style style:name="Centre" style:family="table-cell">{paragraph}{text_props("宋体", 11)}'
              '</style:style>')
    blank = '<table:table-cell table:style-name="Across"/>'
    rows = [
        cell("跨列居中", "Across") + blank + blank,
        '<table:table-cell table:style-name="Centre" office:value-type="string" table:number-columns-spanned="3" '
        'table:number-rows-spanned="1"><text:p>合并居中</text:p></table:table-cell>'
        '<table:covered-table-cell table:number-columns-repeated="2"/>',
        cell("居中", "Centre"),
    ]
    return (f'<?xml version="1.0" encoding="UTF-8"?>\n<office:document {NS} office:version="1.3" '
            f'office:mimetype="application/vnd.oasis.opendocument.spreadsheet">{font_decls()}'
            f'<office:automatic-styles>{styles}</office:automatic-styles><office:body><office:spreadsheet>'
            '<table:table table:name="标题"><table:table-column table:number-columns-repeated="3"/>'
            + "".join(f"<table:table-row>{r}</table:table-row>" for r in rows) +
            '</table:table></office:spreadsheet></office:body></office:document>\n')


def centre_across_xls(path):
    """Gives the cell formats (XF records) that use CENTRE_ACROSS_MARK Excel's centre across selection
    (horizontal alignment 6) and the General number format."""
    data = bytearray(path.read_bytes())
    code = CENTRE_ACROSS_MARK.encode()
    at = data.find(struct.pack("<HB", len(code), 0) + code)
    mark = struct.unpack_from("<H", data, at - 2)[0]
    at = data.find(b"\xe0\x00\x14\x00")
    while at >= 0:
        if struct.unpack_from("<H", data, at + 6)[0] == mark:
            struct.pack_into("<H", data, at + 6, 0)
            data[at + 10] = (data[at + 10] & 0xF8) | 6
        at = data.find(b"\xe0\x00\x14\x00", at + 4)
    path.write_bytes(bytes(data))


def patch_package(path, patch):
    """Rewrites the .xlsx package at `path` after `patch` has changed its parts (a dict of name -> bytes)."""
    with zipfile.ZipFile(path) as old:
        parts = {name: old.read(name) for name in old.namelist()}
    patch(parts)
    with zipfile.ZipFile(path, "w", zipfile.ZIP_DEFLATED) as new:
        for name, content in parts.items():
            new.writestr(name, content)


def centre_across_xlsx(parts):
    """The same for a .xlsx file: its cell formats using CENTRE_ACROSS_MARK align centerContinuous."""
    styles = parts["xl/styles.xml"].decode()
    mark = re.search(r'<numFmt numFmtId="(\d+)" formatCode="' + re.escape(CENTRE_ACROSS_MARK) + '"', styles).group(1)

    def across(xf):
        xf = xf.group(0).replace(f'numFmtId="{mark}"', 'numFmtId="0"')
        return xf.replace('horizontal="center"', 'horizontal="centerContinuous"')
    cell_formats = re.search(r"<cellXfs.*?</cellXfs>", styles, re.S)
    patched = re.sub(r'<xf [^>]*numFmtId="' + mark + r'".*?</xf>', across, cell_formats.group(0), flags=re.S)
    parts["xl/styles.xml"] = (styles[:cell_formats.start()] + patched + styles[cell_formats.end():]).encode()


SHEET_NAMES = ["甲", "乙", "丙"]


def excel_three_sheets():
    """Three sheets, each naming itself in A1; second_sheet_active_xls / _xlsx make the second the one the
    workbook was saved with active, as the office's conversion keeps the first."""
    tables = "".join(f'<table:table table:name="{name}"><table:table-row><table:table-cell '
                     f'office:value-type="string"><text:p>{name}</text:p></table:table-cell></table:table-row>'
                     '</table:table>' for name in SHEET_NAMES)
    return (f'<?xml version="1.0" encoding="UTF-8"?>\n<office:document {NS} office:version="1.3" '
            f'office:mimetype="application/vnd.oasis.opendocument.spreadsheet">{font_decls()}'
            f'<office:body><office:spreadsheet>{tables}</office:spreadsheet></office:body></office:document>\n')


def second_sheet_active_xls(path):
    """Makes the second sheet the active one as Excel saves it: the workbook window's active sheet
    (WINDOW1 itabCur) and the selected, shown sheet (WINDOW2 flags 0x0600) of each sheet."""
    data = bytearray(path.read_bytes())
    struct.pack_into("<H", data, data.find(b"\x3d\x00\x12\x00") + 14, 1)
    at, sheet = data.find(b"\x3e\x02\x12\x00"), 0
    while at >= 0:
        flags = struct.unpack_from("<H", data, at + 4)[0] & ~0x0600
        struct.pack_into("<H", data, at + 4, flags | (0x0600 if sheet == 1 else 0))
        at, sheet = data.find(b"\x3e\x02\x12\x00", at + 4), sheet + 1
    path.write_bytes(bytes(data))


def second_sheet_active_xlsx(parts):
    """The same for a .xlsx file: the workbook view's active tab and each sheet view's selected tab."""
    parts["xl/workbook.xml"] = parts["xl/workbook.xml"].replace(b'activeTab="0"', b'activeTab="1"')
    for index in range(len(SHEET_NAMES)):
        name = f"xl/worksheets/sheet{index + 1}.xml"
        selected = b'tabSelected="true"' if index == 1 else b'tabSelected="false"'
        parts[name] = re.sub(rb'tabSelected="\w+"', selected, parts[name])


# ----------------------------------------------------------------------------------------------- build

def convert(sources, work, target):
    subprocess.run(["soffice", f"-env:UserInstallation=file://{work}/profile", "--headless", "--convert-to",
                    target, "--outdir", str(work)] + [str(s) for s in sources], check=True,
                   stdout=subprocess.DEVNULL)


def write_gbk(path, text):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_bytes(text.replace("\n", "\r\n").encode("gbk"))


def main():
    word = {
        "word-question": word_question(),
        "word-right": word_answer("黑体", "#ff0000", "150%", True, True),
        "word-partly": word_answer("宋体", "#000000", "150%", True, False),
        "word-wrong": word_answer("楷体", "#0000ff", "100%", False, False),
        "word-properties": word_properties(),
        "word-fidelity": word_fidelity(),
        "word-borders": word_borders(),
    }
    excel = {
        "excel-question": workbook(False, False, False, None),
        "excel-right": workbook(True, True, True, "with legend"),
        "excel-partly": workbook(True, False, True, "without legend"),
        "excel-wrong": workbook(False, True, False, None),
        "excel-properties": excel_properties(),
        "excel-fidelity": excel_fidelity(),
        "excel-centre-across": excel_centre_across(),
        "excel-second-sheet": excel_three_sheets(),
    }
    with tempfile.TemporaryDirectory() as folder:
        work = pathlib.Path(folder)
        for name, xml in word.items():
            (work / f"{name}.fodt").write_text(xml, encoding="utf-8")
        for name, xml in excel.items():
            (work / f"{name}.fods").write_text(xml, encoding="utf-8")
        convert(sorted(work.glob("*.fodt")), work, "doc")
        convert(sorted(work.glob("*.fods")), work, "xls:MS Excel 97")
        use_builtin_short_date(work / "excel-fidelity.xls", 165)
        centre_across_xls(work / "excel-centre-across.xls")
        convert([work / "excel-centre-across.fods"], work, "xlsx:Calc Office Open XML")
        patch_package(work / "excel-centre-across.xlsx", centre_across_xlsx)
        shutil.copy(work / "excel-centre-across.xlsx", HERE / "excel-centre-across.xlsx")
        second_sheet_active_xls(work / "excel-second-sheet.xls")
        convert([work / "excel-second-sheet.fods"], work, "xlsx:Calc Office Open XML")
        patch_package(work / "excel-second-sheet.xlsx", second_sheet_active_xlsx)
        shutil.copy(work / "excel-second-sheet.xlsx", HERE / "excel-second-sheet.xlsx")
        for name in list(word) + list(excel):
            suffix = ".doc" if name.startswith("word") else ".xls"
            shutil.copy(work / (name + suffix), HERE / (name + suffix))
    (HERE / "word-html.doc").write_text(WORD_HTML, encoding="utf-8")
    shutil.copy(HERE / "word-question.doc", WEB_ROOT / "operation/101/word/1001.doc")
    shutil.copy(HERE / "excel-question.xls", WEB_ROOT / "operation/102/excel/2001.xls")
    write_gbk(WEB_ROOT / "score/word/1001.ini", WORD_CRITERIA)
    write_gbk(WEB_ROOT / "score/info/word_1001.ini", WORD_MESSAGES)
    write_gbk(WEB_ROOT / "score/excel/2001.ini", excel_criteria())
    write_gbk(WEB_ROOT / "score/info/excel_2001.ini", EXCEL_MESSAGES)


if __name__ == "__main__":
    main()
