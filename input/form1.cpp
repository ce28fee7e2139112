#include "input/form1.h"

namespace {
std::string label6;
}

void Form1_Label6_Caption(const std::string& caption) { label6 = caption; }
const std::string& Form1_Label6_Caption() { return label6; }

// Cigre TB 601 result lines.
namespace {
std::string label8, label20, label21, label26;
}

void Form1_Label8_Caption(const std::string& caption) { label8 = caption; }
const std::string& Form1_Label8_Caption() { return label8; }
void Form1_Label20_Caption(const std::string& caption) { label20 = caption; }
const std::string& Form1_Label20_Caption() { return label20; }
void Form1_Label21_Caption(const std::string& caption) { label21 = caption; }
const std::string& Form1_Label21_Caption() { return label21; }
void Form1_Label26_Caption(const std::string& caption) { label26 = caption; }
const std::string& Form1_Label26_Caption() { return label26; }

// Wind labels.
namespace {
std::string label95, label98;
}

void Form1_Label95_Caption(const std::string& caption) { label95 = caption; }
const std::string& Form1_Label95_Caption() { return label95; }
void Form1_Label98_Caption(const std::string& caption) { label98 = caption; }
const std::string& Form1_Label98_Caption() { return label98; }
