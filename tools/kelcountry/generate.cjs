#!/usr/bin/env node
// Builds the suite's country file from two open data sets and checks it against
// Debian's iso-codes. Run by hand when the data should be refreshed:
//
//   cd tools/kelcountry && npm ci && node generate.cjs ../../data/kelcountry.xml
//
// world-countries gives codes, names, formal names, capitals, calling codes and
// areas; @countrystatecity/countries gives populations (and a calling code where
// world-countries has none). Both are ODbL-1.0; see data/README.md.
"use strict";

const fs = require("fs");
const path = require("path");

const ISO_CODES = "/usr/share/iso-codes/json/iso_3166-1.json";

// Calling codes that the sources get wrong, whatever the rule below makes of them.
const CALLING_CODE_FIXES = { UM: 1, VA: 39, PN: 64, BV: 47, SX: 1 };

function readCountryStateCity() {
  // The package exports only its API; its data file sits beside the entry point.
  const entry = require.resolve("@countrystatecity/countries");
  const file = path.join(path.dirname(entry), "data", "countries.json");
  return JSON.parse(fs.readFileSync(file, "utf8"));
}

// world-countries splits a number into a root ("+4") and suffixes ("4", or an area
// code such as "264" under "+1"). The ITU country code is the shortest prefix of
// root + first suffix that is itself a country code (so "+4 779" for Svalbard is
// Norway's 47), the single-digit codes 1 and 7 standing for their whole zones;
// failing that, the first three digits.
function callingCodes(countries) {
  const digitsOf = (c) =>
    c.idd && c.idd.root ? (c.idd.root + ((c.idd.suffixes || [])[0] || "")).replace(/\D/g, "") : "";
  const known = new Set(["1", "7"]);
  for (const c of countries) {
    const d = digitsOf(c);
    if (c.idd && (c.idd.suffixes || []).length === 1 && d.length >= 2 && d.length <= 3) known.add(d);
  }
  const result = new Map();
  for (const c of countries) {
    const d = digitsOf(c);
    let code = "";
    for (let n = 1; n <= Math.min(3, d.length) && !code; ++n) if (known.has(d.slice(0, n))) code = d.slice(0, n);
    if (!code) code = d.slice(0, 3);
    result.set(c.cca2, code ? Number(code) : 0);
  }
  return result;
}

// The suite's character references: code points from 160 up and the markup
// characters become "&#<code>;".
function encode(text) {
  let out = "";
  for (const ch of String(text)) {
    const code = ch.codePointAt(0);
    out += code >= 160 || '"&<>'.includes(ch) ? `&#${code};` : ch;
  }
  return out;
}

function main() {
  const output = process.argv[2];
  if (!output) {
    console.error("usage: node generate.cjs <output file>");
    process.exit(2);
  }
  const world = require("world-countries");
  const csc = new Map(readCountryStateCity().map((c) => [c.iso2, c]));
  const iso = new Map(JSON.parse(fs.readFileSync(ISO_CODES, "utf8"))["3166-1"].map((c) => [c.alpha_2, c]));
  const calling = callingCodes(world);

  const problems = [];
  const notes = [];
  for (const c of world) {
    const i = iso.get(c.cca2);
    if (!i) notes.push(`${c.cca2} (${c.name.common}) is not in iso-codes; kept as a user-assigned code`);
    else if (i.alpha_3 !== c.cca3 || i.numeric !== c.ccn3)
      problems.push(`${c.cca2}: world-countries ${c.cca3}/${c.ccn3}, iso-codes ${i.alpha_3}/${i.numeric}`);
    if (!csc.has(c.cca2)) notes.push(`${c.cca2} has no population in @countrystatecity/countries`);
  }
  for (const code of iso.keys())
    if (!world.some((c) => c.cca2 === code)) problems.push(`${code} of iso-codes is missing from world-countries`);
  if (problems.length) {
    console.error("The sources disagree:\n  " + problems.join("\n  "));
    process.exit(1);
  }

  const rows = world
    .map((c) => {
      const extra = csc.get(c.cca2) || {};
      let phone = calling.get(c.cca2) || Number(String(extra.phonecode || "").replace(/\D/g, "")) || 0;
      if (c.cca2 in CALLING_CODE_FIXES) {
        if (phone !== CALLING_CODE_FIXES[c.cca2]) notes.push(`${c.cca2}: calling code ${phone} fixed to ${CALLING_CODE_FIXES[c.cca2]}`);
        phone = CALLING_CODE_FIXES[c.cca2];
      } else if (extra.phonecode && Number(String(extra.phonecode).replace(/\D/g, "")) !== phone) {
        notes.push(`${c.cca2}: calling code ${phone}; @countrystatecity/countries says ${extra.phonecode}`);
      }
      return {
        ISOA2: c.cca2,
        DisplayName: c.name.common,
        ISOA3: c.cca3,
        ISOCode: c.ccn3 || "",
        FormalName: c.name.official,
        Capital: (c.capital || []).join(", "),
        Population: extra.population || 0,
        PhCode: phone,
        Area: c.area >= 0 ? String(c.area) : "",
      };
    })
    .sort((a, b) => a.DisplayName.localeCompare(b.DisplayName, "en"));

  const lines = ['<?xml version="1.0"?>', "", "<KelCountries>"];
  for (const row of rows) {
    lines.push("   <Country>");
    for (const [tag, value] of Object.entries(row)) lines.push(`      <${tag}>${encode(value)}</${tag}>`);
    lines.push("   </Country>");
  }
  lines.push("</KelCountries>");
  fs.writeFileSync(output, lines.join("\n") + "\n");
  for (const note of notes) console.error("note: " + note);
  console.error(`${rows.length} countries written to ${output}`);
}

main();
