#include "input/form1.h"

Form1::Form1() : Form("Form1") { SSTab1.SetTabs(4); }

void Form1_Label6_Caption(const std::string& caption) { ui::Default<Form1>().Label6.SetCaption(caption); }
const std::string& Form1_Label6_Caption() { return ui::Default<Form1>().Label6.Caption(); }
void Form1_Label8_Caption(const std::string& caption) { ui::Default<Form1>().Label8.SetCaption(caption); }
const std::string& Form1_Label8_Caption() { return ui::Default<Form1>().Label8.Caption(); }
void Form1_Label20_Caption(const std::string& caption) { ui::Default<Form1>().Label20.SetCaption(caption); }
const std::string& Form1_Label20_Caption() { return ui::Default<Form1>().Label20.Caption(); }
void Form1_Label21_Caption(const std::string& caption) { ui::Default<Form1>().Label21.SetCaption(caption); }
const std::string& Form1_Label21_Caption() { return ui::Default<Form1>().Label21.Caption(); }
void Form1_Label26_Caption(const std::string& caption) { ui::Default<Form1>().Label26.SetCaption(caption); }
const std::string& Form1_Label26_Caption() { return ui::Default<Form1>().Label26.Caption(); }
void Form1_Label95_Caption(const std::string& caption) { ui::Default<Form1>().Label95.SetCaption(caption); }
const std::string& Form1_Label95_Caption() { return ui::Default<Form1>().Label95.Caption(); }
void Form1_Label98_Caption(const std::string& caption) { ui::Default<Form1>().Label98.SetCaption(caption); }
const std::string& Form1_Label98_Caption() { return ui::Default<Form1>().Label98.Caption(); }
