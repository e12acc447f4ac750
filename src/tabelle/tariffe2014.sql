-- SPDX-License-Identifier: LicenseRef-Proprietary
-- The forensic fee parameters of D.M. 10 marzo 2014 n. 55 (G.U. n. 77 of
-- 2 aprile 2014), with the 2014 values: not the 2018 (D.M. 37/2018) or 2022
-- (D.M. 147/2022) updates.
--
-- tariffe2014: one row per value bracket of a table of the decree, with the
-- decree's own bounds; c1-c5 the average value of each phase, f1-f5 its
-- name as the decree names it (the phase named "Fase istruttoria ..." has the wider
-- range of art. 4 c. 1), a phase the decree leaves out has the amount 0.
-- civile / penale the class it belongs to: every table but table 15 is
-- "Giudizio Civile" (administrative, tax, out-of-court work and arbitration
-- included), table 15 is "Giudizio Penale"; gdp set for the justice of the
-- peace.
-- valoremin = valoremax = 0: a value that does not matter (table 15, one row
-- per authority, no brackets) or cannot be determined. For the latter
-- art. 5 c. 6 takes the case "di valore non inferiore a euro 26.000,00 e non
-- superiore a euro 260.000,00"; its row carries the figures of the lowest
-- bracket that rule allows, 26.000,01-52.000,00, and the higher brackets
-- stay in the list beside it. Table 1 stops at 26.000,00, so it has none.
-- Above 520.000,00 the decree has no bracket (art. 6 raises the last one
-- instead), and neither does this table.
-- aumenti: the ranges of the decree's rules that change the average value.
--
-- Sources:
--  [A] Studio legale Garatti, "Tabelle parametri forensi - DM 10/03/2014
--      n. 55": http://studiolegalegaratti.it/tabelleparametriforensi.htm -
--      tables 1 (Giudice di pace), 2 (Tribunale, ordinary and summary
--      proceedings) and 3 (labour cases), every phase and bracket; table 4
--      (social security), the first two phases.
--  [B] Foro Europeo, table 2 of D.M. 147/2022:
--      https://www.foroeuropeo.it/compenso-avvocati-parametri/parametri-2022-in-vigore-dal-23-10-2022.html
--      Its Tribunale values are the 2014 values of [A] raised by 5 % and
--      rounded to the euro, every phase of every bracket (875 -> 919,
--      740 -> 777, 1600 -> 1680, 1620 -> 1701, ...): a check of table 2.
--  [C] 123dok, "Tabelle parametri forensi" (the decree's tables):
--      https://123dok.org/document/q7wej4vr-tabelle-parametri-forensi.html -
--      tables 1, 2 and 3 with the same values as [A].
--  [D] Studio legale Mancini, "Giudizi innanzi al Consiglio di Stato":
--      http://www.studiolegalemancini.net/giudizi-innanzi-al-consiglio-di-stato/
--      - the table of the proceedings before the Consiglio di Stato, with
--      its fifth phase (interim relief).
--  [E] Studio Cataldi, "I compensi per l'atto di precetto con tabella":
--      https://www.studiocataldi.it/articoli/24210-i-compensi-per-l-atto-di-precetto--con-tabella.asp
--      - table 6, every bracket, from "da 0 a 5.200,00".
--  [F] Ordine degli Avvocati di Verona, "Tabella orientativa per il calcolo
--      del compenso giudiziale della fase monitoria" (on D.M. 55/14):
--      https://expydoc.com/doc/6994492/tabella-ex-dm-n.-55-14-decreti-ingiuntivi-tribunale
--      - table 8 with the 15 % added: 517,50 up to 5.200 (450), 1.500,75
--      (1.305), 2.455,25 (2.135), 4.812,75 (4.185).
--  [G] ProfessioneGiustizia, "Parametri forensi 2021 - Procedimenti di
--      istruzione preventiva":
--      https://www.professionegiustizia.it/documenti/tabelle/parametri-forensi-2021/procedimenti-di-istruzione-preventiva
--      - table 9 as in force from 2018, the same fifteen figures.
--  [H] Foro Europeo, table 25 of D.M. 147/2022:
--      https://foroeuropeo.it/compenso-avvocati-parametri/parametri-2022-in-vigore-dal-23-10-2022?view=article&id=53775:25-stragiudiziale&catid=1332
--      - 284, 1.276, 1.985, 2.410, 4.536, 6.164: the 2014 values raised by
--      5 % and rounded to the euro, every bracket.
--  [I] MioLegale, "Compensi avvocati Corte d'Assise":
--      https://www.miolegale.it/utilita/compenso-avvocato/corte-assise/ -
--      table 15, the Corte d'assise column (720, 1.350, 2.250, 2.700).
--  [J] E. Mancino, on D.M. 55/2014 and the surveillance courts:
--      https://diritto.it/osservazioni-malgradite-sulle-liquidazioni-ex-d-m-552014-nel-patrocinio-a-spese-dello-stato-e-nei-procedimenti-di-sorveglianza
--      - table 15 has a column for the Tribunale di sorveglianza and none for
--      the magistrate; art. 12 c. 1 with its +80 % / -50 %.
-- Every figure was transcribed from the 2014 values of the decree's tables
-- (the reference the project keeps of G.U. n. 77/2014) and compared with the
-- sources above; none of them disagrees with it.
-- Confirmed twice: tables 1, 2, 3, 6, 9, 22 and 25 whole; table 4, phases 1
-- and 2; table 8 but its 5.200,01-26.000,00 bracket; table 15, the Corte
-- d'assise column. Not confirmed by a second source (no transcription was
-- found): tables 5, 7, 10-14, 16-21, 23, 24 and 26, the other columns of
-- table 15, phases 3 and 4 of table 4 and the 540 of table 8.
CREATE TABLE tariffe2014 (
  id INTEGER PRIMARY KEY,
  valoremin DOUBLE,
  valoremax DOUBLE,
  descrizione VARCHAR(200),
  civile SMALLINT,
  penale SMALLINT,
  gdp SMALLINT,
  c1 DOUBLE, c2 DOUBLE, c3 DOUBLE, c4 DOUBLE, c5 DOUBLE,
  f1 VARCHAR(100), f2 VARCHAR(100), f3 VARCHAR(100), f4 VARCHAR(100), f5 VARCHAR(100)
);

CREATE TABLE aumenti (
  id INTEGER PRIMARY KEY,
  valoremin DOUBLE,
  valoremax DOUBLE,
  descrizione VARCHAR(200)
);

-- The phases of each kind of table, as the decree names them.
CREATE TEMP VIEW fasi_civili AS SELECT
  'Fase di studio della controversia' AS f1, 'Fase introduttiva del giudizio' AS f2,
  'Fase istruttoria e/o di trattazione' AS f3, 'Fase decisionale' AS f4, '' AS f5;
CREATE TEMP VIEW fasi_amministrative AS SELECT f1, f2, f3, f4, 'Fase cautelare' AS f5 FROM fasi_civili;
CREATE TEMP VIEW fasi_compenso AS SELECT 'Compenso' AS f1, '' AS f2, '' AS f3, '' AS f4, '' AS f5;
CREATE TEMP VIEW fasi_monitorie AS SELECT 'Fase di studio, istruttoria, conclusiva' AS f1, '' AS f2, '' AS f3, '' AS f4, '' AS f5;
CREATE TEMP VIEW fasi_istruzione_preventiva AS SELECT
  'Fase di studio della controversia' AS f1, 'Fase introduttiva del giudizio' AS f2, 'Fase istruttoria' AS f3, '' AS f4, '' AS f5;
CREATE TEMP VIEW fasi_esecuzione_mobiliare AS SELECT
  'Fase di studio della controversia' AS f1, 'Fase istruttoria e/o di trattazione' AS f2, '' AS f3, '' AS f4, '' AS f5;
CREATE TEMP VIEW fasi_esecuzione_presso_terzi AS SELECT
  'Fase introduttiva' AS f1, 'Fase di trattazione e conclusiva' AS f2, '' AS f3, '' AS f4, '' AS f5;
CREATE TEMP VIEW fasi_esecuzione_immobiliare AS SELECT
  'Fase introduttiva' AS f1, 'Fase istruttoria e/o di trattazione' AS f2, '' AS f3, '' AS f4, '' AS f5;
CREATE TEMP VIEW fasi_penali AS SELECT
  'Fase di studio' AS f1, 'Fase introduttiva del giudizio' AS f2,
  'Fase istruttoria e/o dibattimentale' AS f3, 'Fase decisionale' AS f4, '' AS f5;

BEGIN;
-- 1. Giudice di pace                                         min        max        studio  introd.  istrutt.  decis.
INSERT INTO tariffe2014 SELECT 101,      0.01,    1100.00, 'Giudice di Pace', 1, 0, 1,   65.00,   65.00,   65.00,  135.00, 0, f1, f2, f3, f4, '' FROM fasi_civili;
INSERT INTO tariffe2014 SELECT 102,   1100.01,    5200.00, 'Giudice di Pace', 1, 0, 1,  225.00,  240.00,  335.00,  405.00, 0, f1, f2, f3, f4, '' FROM fasi_civili;
INSERT INTO tariffe2014 SELECT 103,   5200.01,   26000.00, 'Giudice di Pace', 1, 0, 1,  405.00,  335.00,  540.00,  710.00, 0, f1, f2, f3, f4, '' FROM fasi_civili;

-- 2. Giudizi ordinari e sommari di cognizione innanzi al Tribunale
INSERT INTO tariffe2014 SELECT 201,      0.01,    1100.00, 'Tribunale - giudizi ordinari e sommari di cognizione', 1, 0, 0,  125.00,  125.00,  190.00,  190.00, 0, f1, f2, f3, f4, '' FROM fasi_civili;
INSERT INTO tariffe2014 SELECT 202,   1100.01,    5200.00, 'Tribunale - giudizi ordinari e sommari di cognizione', 1, 0, 0,  405.00,  405.00,  810.00,  810.00, 0, f1, f2, f3, f4, '' FROM fasi_civili;
INSERT INTO tariffe2014 SELECT 203,   5200.01,   26000.00, 'Tribunale - giudizi ordinari e sommari di cognizione', 1, 0, 0,  875.00,  740.00, 1600.00, 1620.00, 0, f1, f2, f3, f4, '' FROM fasi_civili;
INSERT INTO tariffe2014 SELECT 204,  26000.01,   52000.00, 'Tribunale - giudizi ordinari e sommari di cognizione', 1, 0, 0, 1620.00, 1147.00, 1720.00, 2767.00, 0, f1, f2, f3, f4, '' FROM fasi_civili;
INSERT INTO tariffe2014 SELECT 205,  52000.01,  260000.00, 'Tribunale - giudizi ordinari e sommari di cognizione', 1, 0, 0, 2430.00, 1550.00, 5400.00, 4050.00, 0, f1, f2, f3, f4, '' FROM fasi_civili;
INSERT INTO tariffe2014 SELECT 206, 260000.01,  520000.00, 'Tribunale - giudizi ordinari e sommari di cognizione', 1, 0, 0, 3375.00, 2227.00, 9915.00, 5870.00, 0, f1, f2, f3, f4, '' FROM fasi_civili;
-- The value cannot be determined (art. 5 c. 6): the 26.000,01-52.000,00 figures.
INSERT INTO tariffe2014 SELECT 209,      0.00,       0.00, 'Tribunale - giudizi ordinari e sommari di cognizione', 1, 0, 0, 1620.00, 1147.00, 1720.00, 2767.00, 0, f1, f2, f3, f4, '' FROM fasi_civili;

-- 3. Cause di lavoro
INSERT INTO tariffe2014 SELECT 301,      0.01,    1100.00, 'Cause di lavoro', 1, 0, 0,  200.00,  120.00,  120.00,  170.00, 0, f1, f2, f3, f4, '' FROM fasi_civili;
INSERT INTO tariffe2014 SELECT 302,   1100.01,    5200.00, 'Cause di lavoro', 1, 0, 0,  846.00,  405.00,  540.00,  710.00, 0, f1, f2, f3, f4, '' FROM fasi_civili;
INSERT INTO tariffe2014 SELECT 303,   5200.01,   26000.00, 'Cause di lavoro', 1, 0, 0, 1735.00,  740.00, 1116.00, 1540.00, 0, f1, f2, f3, f4, '' FROM fasi_civili;
INSERT INTO tariffe2014 SELECT 304,  26000.01,   52000.00, 'Cause di lavoro', 1, 0, 0, 3090.00, 1145.00, 1790.00, 2790.00, 0, f1, f2, f3, f4, '' FROM fasi_civili;
INSERT INTO tariffe2014 SELECT 305,  52000.01,  260000.00, 'Cause di lavoro', 1, 0, 0, 4536.00, 1620.00, 2550.00, 4050.00, 0, f1, f2, f3, f4, '' FROM fasi_civili;
INSERT INTO tariffe2014 SELECT 306, 260000.01,  520000.00, 'Cause di lavoro', 1, 0, 0, 6350.00, 2225.00, 3450.00, 5990.00, 0, f1, f2, f3, f4, '' FROM fasi_civili;
-- The value cannot be determined (art. 5 c. 6): the 26.000,01-52.000,00 figures.
INSERT INTO tariffe2014 SELECT 309,      0.00,       0.00, 'Cause di lavoro', 1, 0, 0, 3090.00, 1145.00, 1790.00, 2790.00, 0, f1, f2, f3, f4, '' FROM fasi_civili;

-- The tables added since: id, valoremin, valoremax, descrizione, civile,
-- penale, gdp, c1-c5, then the phase names of the table's kind.
-- 4. Cause di previdenza
-- [A], the first two phases of every bracket (the page shows no more).
INSERT INTO tariffe2014 SELECT 401,      0.01,   1100.00, 'Cause di previdenza', 1, 0, 0,  125.00,  115.00,  170.00,  235.00,    0.00, f1, f2, f3, f4, f5 FROM fasi_civili;
INSERT INTO tariffe2014 SELECT 402,   1100.01,   5200.00, 'Cause di previdenza', 1, 0, 0,  405.00,  405.00,  810.00,  875.00,    0.00, f1, f2, f3, f4, f5 FROM fasi_civili;
INSERT INTO tariffe2014 SELECT 403,   5200.01,  26000.00, 'Cause di previdenza', 1, 0, 0,  885.00,  740.00, 1585.00, 1925.00,    0.00, f1, f2, f3, f4, f5 FROM fasi_civili;
INSERT INTO tariffe2014 SELECT 404,  26000.01,  52000.00, 'Cause di previdenza', 1, 0, 0, 1620.00, 1147.00, 2565.00, 3500.00,    0.00, f1, f2, f3, f4, f5 FROM fasi_civili;
INSERT INTO tariffe2014 SELECT 405,  52000.01, 260000.00, 'Cause di previdenza', 1, 0, 0, 2430.00, 1620.00, 3645.00, 3950.00,    0.00, f1, f2, f3, f4, f5 FROM fasi_civili;
INSERT INTO tariffe2014 SELECT 406, 260000.01, 520000.00, 'Cause di previdenza', 1, 0, 0, 3375.00, 2225.00, 4925.00, 7490.00,    0.00, f1, f2, f3, f4, f5 FROM fasi_civili;
-- value that cannot be determined (art. 5 c. 6): the 26.000,01-52.000,00 figures
INSERT INTO tariffe2014 SELECT 409,      0.00,      0.00, 'Cause di previdenza', 1, 0, 0, 1620.00, 1147.00, 2565.00, 3500.00,    0.00, f1, f2, f3, f4, f5 FROM fasi_civili;

-- 5. Procedimenti per convalida locatizia
INSERT INTO tariffe2014 SELECT 501,      0.01,   1100.00, 'Convalida di sfratto', 1, 0, 0,  170.00,  170.00,   40.00,  135.00,    0.00, f1, f2, f3, f4, f5 FROM fasi_civili;
INSERT INTO tariffe2014 SELECT 502,   1100.01,   5200.00, 'Convalida di sfratto', 1, 0, 0,  505.00,  470.00,  135.00,  405.00,    0.00, f1, f2, f3, f4, f5 FROM fasi_civili;
INSERT INTO tariffe2014 SELECT 503,   5200.01,  26000.00, 'Convalida di sfratto', 1, 0, 0,  875.00,  675.00,  200.00,  710.00,    0.00, f1, f2, f3, f4, f5 FROM fasi_civili;
INSERT INTO tariffe2014 SELECT 504,  26000.01,  52000.00, 'Convalida di sfratto', 1, 0, 0, 1620.00, 1010.00,  335.00, 1280.00,    0.00, f1, f2, f3, f4, f5 FROM fasi_civili;
INSERT INTO tariffe2014 SELECT 505,  52000.01, 260000.00, 'Convalida di sfratto', 1, 0, 0, 2360.00, 1350.00,  470.00, 1820.00,    0.00, f1, f2, f3, f4, f5 FROM fasi_civili;
INSERT INTO tariffe2014 SELECT 506, 260000.01, 520000.00, 'Convalida di sfratto', 1, 0, 0, 3375.00, 1485.00,  675.00, 2700.00,    0.00, f1, f2, f3, f4, f5 FROM fasi_civili;
-- value that cannot be determined (art. 5 c. 6): the 26.000,01-52.000,00 figures
INSERT INTO tariffe2014 SELECT 509,      0.00,      0.00, 'Convalida di sfratto', 1, 0, 0, 1620.00, 1010.00,  335.00, 1280.00,    0.00, f1, f2, f3, f4, f5 FROM fasi_civili;

-- 6. Atto di precetto
-- [E]; the decree's first bracket is "da 0 a 5.200,00": no 1.100 bound.
INSERT INTO tariffe2014 SELECT 601,      0.00,   5200.00, 'Precetto', 1, 0, 0,  135.00,    0.00,    0.00,    0.00,    0.00, f1, f2, f3, f4, f5 FROM fasi_compenso;
INSERT INTO tariffe2014 SELECT 602,   5200.01,  26000.00, 'Precetto', 1, 0, 0,  225.00,    0.00,    0.00,    0.00,    0.00, f1, f2, f3, f4, f5 FROM fasi_compenso;
INSERT INTO tariffe2014 SELECT 603,  26000.01,  52000.00, 'Precetto', 1, 0, 0,  315.00,    0.00,    0.00,    0.00,    0.00, f1, f2, f3, f4, f5 FROM fasi_compenso;
INSERT INTO tariffe2014 SELECT 604,  52000.01, 260000.00, 'Precetto', 1, 0, 0,  405.00,    0.00,    0.00,    0.00,    0.00, f1, f2, f3, f4, f5 FROM fasi_compenso;
INSERT INTO tariffe2014 SELECT 605, 260000.01, 520000.00, 'Precetto', 1, 0, 0,  540.00,    0.00,    0.00,    0.00,    0.00, f1, f2, f3, f4, f5 FROM fasi_compenso;
-- value that cannot be determined (art. 5 c. 6): the 26.000,01-52.000,00 figures
INSERT INTO tariffe2014 SELECT 609,      0.00,      0.00, 'Precetto', 1, 0, 0,  315.00,    0.00,    0.00,    0.00,    0.00, f1, f2, f3, f4, f5 FROM fasi_compenso;

-- 7. Procedimenti di volontaria giurisdizione
INSERT INTO tariffe2014 SELECT 701,      0.00,   5200.00, 'Volontaria giurisdizione', 1, 0, 0,  405.00,    0.00,    0.00,    0.00,    0.00, f1, f2, f3, f4, f5 FROM fasi_compenso;
INSERT INTO tariffe2014 SELECT 702,   5200.01,  26000.00, 'Volontaria giurisdizione', 1, 0, 0, 1350.00,    0.00,    0.00,    0.00,    0.00, f1, f2, f3, f4, f5 FROM fasi_compenso;
INSERT INTO tariffe2014 SELECT 703,  26000.01,  52000.00, 'Volontaria giurisdizione', 1, 0, 0, 2225.00,    0.00,    0.00,    0.00,    0.00, f1, f2, f3, f4, f5 FROM fasi_compenso;
INSERT INTO tariffe2014 SELECT 704,  52000.01, 260000.00, 'Volontaria giurisdizione', 1, 0, 0, 3170.00,    0.00,    0.00,    0.00,    0.00, f1, f2, f3, f4, f5 FROM fasi_compenso;
INSERT INTO tariffe2014 SELECT 705, 260000.01, 520000.00, 'Volontaria giurisdizione', 1, 0, 0, 4320.00,    0.00,    0.00,    0.00,    0.00, f1, f2, f3, f4, f5 FROM fasi_compenso;
-- value that cannot be determined (art. 5 c. 6): the 26.000,01-52.000,00 figures
INSERT INTO tariffe2014 SELECT 709,      0.00,      0.00, 'Volontaria giurisdizione', 1, 0, 0, 2225.00,    0.00,    0.00,    0.00,    0.00, f1, f2, f3, f4, f5 FROM fasi_compenso;

-- 8. Procedimenti monitori
-- [F] (its figures are these plus 15 %), but for 5.200,01-26.000,00, which
-- [F] splits in two (540 up to 13.000, 720 above). The one phase lists
-- the istruttoria among others: it is not the istruttoria phase and keeps
-- the ordinary range.
INSERT INTO tariffe2014 SELECT 801,      0.00,   5200.00, 'Decreto ingiuntivo', 1, 0, 0,  450.00,    0.00,    0.00,    0.00,    0.00, f1, f2, f3, f4, f5 FROM fasi_monitorie;
INSERT INTO tariffe2014 SELECT 802,   5200.01,  26000.00, 'Decreto ingiuntivo', 1, 0, 0,  540.00,    0.00,    0.00,    0.00,    0.00, f1, f2, f3, f4, f5 FROM fasi_monitorie;
INSERT INTO tariffe2014 SELECT 803,  26000.01,  52000.00, 'Decreto ingiuntivo', 1, 0, 0, 1305.00,    0.00,    0.00,    0.00,    0.00, f1, f2, f3, f4, f5 FROM fasi_monitorie;
INSERT INTO tariffe2014 SELECT 804,  52000.01, 260000.00, 'Decreto ingiuntivo', 1, 0, 0, 2135.00,    0.00,    0.00,    0.00,    0.00, f1, f2, f3, f4, f5 FROM fasi_monitorie;
INSERT INTO tariffe2014 SELECT 805, 260000.01, 520000.00, 'Decreto ingiuntivo', 1, 0, 0, 4185.00,    0.00,    0.00,    0.00,    0.00, f1, f2, f3, f4, f5 FROM fasi_monitorie;
-- value that cannot be determined (art. 5 c. 6): the 26.000,01-52.000,00 figures
INSERT INTO tariffe2014 SELECT 809,      0.00,      0.00, 'Decreto ingiuntivo', 1, 0, 0, 1305.00,    0.00,    0.00,    0.00,    0.00, f1, f2, f3, f4, f5 FROM fasi_monitorie;

-- 9. Procedimenti di istruzione preventiva
-- [G], the same figures in the 2018 text (whose first bracket starts at
-- 0,01).
INSERT INTO tariffe2014 SELECT 901,      0.00,   5200.00, 'Istruzione preventiva', 1, 0, 0,  200.00,  270.00,  335.00,    0.00,    0.00, f1, f2, f3, f4, f5 FROM fasi_istruzione_preventiva;
INSERT INTO tariffe2014 SELECT 902,   5200.01,  26000.00, 'Istruzione preventiva', 1, 0, 0,  540.00,  675.00, 1010.00,    0.00,    0.00, f1, f2, f3, f4, f5 FROM fasi_istruzione_preventiva;
INSERT INTO tariffe2014 SELECT 903,  26000.01,  52000.00, 'Istruzione preventiva', 1, 0, 0,  945.00,  750.00, 1215.00,    0.00,    0.00, f1, f2, f3, f4, f5 FROM fasi_istruzione_preventiva;
INSERT INTO tariffe2014 SELECT 904,  52000.01, 260000.00, 'Istruzione preventiva', 1, 0, 0, 1080.00,  945.00, 1620.00,    0.00,    0.00, f1, f2, f3, f4, f5 FROM fasi_istruzione_preventiva;
INSERT INTO tariffe2014 SELECT 905, 260000.01, 520000.00, 'Istruzione preventiva', 1, 0, 0, 2025.00, 1385.00, 2225.00,    0.00,    0.00, f1, f2, f3, f4, f5 FROM fasi_istruzione_preventiva;
-- value that cannot be determined (art. 5 c. 6): the 26.000,01-52.000,00 figures
INSERT INTO tariffe2014 SELECT 909,      0.00,      0.00, 'Istruzione preventiva', 1, 0, 0,  945.00,  750.00, 1215.00,    0.00,    0.00, f1, f2, f3, f4, f5 FROM fasi_istruzione_preventiva;

-- 10. Procedimenti cautelari
INSERT INTO tariffe2014 SELECT 1001,      0.01,   1100.00, 'Procedimenti cautelari', 1, 0, 0,  200.00,  135.00,  200.00,  100.00,    0.00, f1, f2, f3, f4, f5 FROM fasi_civili;
INSERT INTO tariffe2014 SELECT 1002,   1100.01,   5200.00, 'Procedimenti cautelari', 1, 0, 0,  540.00,  335.00,  810.00,  370.00,    0.00, f1, f2, f3, f4, f5 FROM fasi_civili;
INSERT INTO tariffe2014 SELECT 1003,   5200.01,  26000.00, 'Procedimenti cautelari', 1, 0, 0,  945.00,  640.00, 1147.00,  605.00,    0.00, f1, f2, f3, f4, f5 FROM fasi_civili;
INSERT INTO tariffe2014 SELECT 1004,  26000.01,  52000.00, 'Procedimenti cautelari', 1, 0, 0, 1690.00,  810.00, 1890.00, 1145.00,    0.00, f1, f2, f3, f4, f5 FROM fasi_civili;
INSERT INTO tariffe2014 SELECT 1005,  52000.01, 260000.00, 'Procedimenti cautelari', 1, 0, 0, 2430.00, 1145.00, 2700.00, 1687.00,    0.00, f1, f2, f3, f4, f5 FROM fasi_civili;
INSERT INTO tariffe2014 SELECT 1006, 260000.01, 520000.00, 'Procedimenti cautelari', 1, 0, 0, 3510.00, 1485.00, 3780.00, 2430.00,    0.00, f1, f2, f3, f4, f5 FROM fasi_civili;
-- value that cannot be determined (art. 5 c. 6): the 26.000,01-52.000,00 figures
INSERT INTO tariffe2014 SELECT 1009,      0.00,      0.00, 'Procedimenti cautelari', 1, 0, 0, 1690.00,  810.00, 1890.00, 1145.00,    0.00, f1, f2, f3, f4, f5 FROM fasi_civili;

-- 11. Giudizi innanzi alla Corte dei conti
INSERT INTO tariffe2014 SELECT 1101,      0.01,   1100.00, 'Corte dei conti', 1, 0, 0,  170.00,  100.00,  100.00,  170.00,    0.00, f1, f2, f3, f4, f5 FROM fasi_civili;
INSERT INTO tariffe2014 SELECT 1102,   1100.01,   5200.00, 'Corte dei conti', 1, 0, 0,  510.00,  305.00,  335.00,  575.00,    0.00, f1, f2, f3, f4, f5 FROM fasi_civili;
INSERT INTO tariffe2014 SELECT 1103,   5200.01,  26000.00, 'Corte dei conti', 1, 0, 0,  875.00,  470.00,  540.00, 1010.00,    0.00, f1, f2, f3, f4, f5 FROM fasi_civili;
INSERT INTO tariffe2014 SELECT 1104,  26000.01,  52000.00, 'Corte dei conti', 1, 0, 0, 1690.00,  675.00,  875.00, 1820.00,    0.00, f1, f2, f3, f4, f5 FROM fasi_civili;
INSERT INTO tariffe2014 SELECT 1105,  52000.01, 260000.00, 'Corte dei conti', 1, 0, 0, 2360.00, 1010.00, 1215.00, 2630.00,    0.00, f1, f2, f3, f4, f5 FROM fasi_civili;
INSERT INTO tariffe2014 SELECT 1106, 260000.01, 520000.00, 'Corte dei conti', 1, 0, 0, 3510.00, 1350.00, 1690.00, 3850.00,    0.00, f1, f2, f3, f4, f5 FROM fasi_civili;
-- value that cannot be determined (art. 5 c. 6): the 26.000,01-52.000,00 figures
INSERT INTO tariffe2014 SELECT 1109,      0.00,      0.00, 'Corte dei conti', 1, 0, 0, 1690.00,  675.00,  875.00, 1820.00,    0.00, f1, f2, f3, f4, f5 FROM fasi_civili;

-- 12. Giudizi innanzi alla Corte di appello
INSERT INTO tariffe2014 SELECT 1201,      0.01,   1100.00, 'Corte di appello', 1, 0, 0,  135.00,  135.00,  170.00,  200.00,    0.00, f1, f2, f3, f4, f5 FROM fasi_civili;
INSERT INTO tariffe2014 SELECT 1202,   1100.01,   5200.00, 'Corte di appello', 1, 0, 0,  510.00,  510.00,  945.00,  810.00,    0.00, f1, f2, f3, f4, f5 FROM fasi_civili;
INSERT INTO tariffe2014 SELECT 1203,   5200.01,  26000.00, 'Corte di appello', 1, 0, 0, 1080.00,  877.00, 1755.00, 1820.00,    0.00, f1, f2, f3, f4, f5 FROM fasi_civili;
INSERT INTO tariffe2014 SELECT 1204,  26000.01,  52000.00, 'Corte di appello', 1, 0, 0, 1960.00, 1350.00, 2900.00, 3305.00,    0.00, f1, f2, f3, f4, f5 FROM fasi_civili;
INSERT INTO tariffe2014 SELECT 1205,  52000.01, 260000.00, 'Corte di appello', 1, 0, 0, 2835.00, 1820.00, 4120.00, 4860.00,    0.00, f1, f2, f3, f4, f5 FROM fasi_civili;
INSERT INTO tariffe2014 SELECT 1206, 260000.01, 520000.00, 'Corte di appello', 1, 0, 0, 4180.00, 2430.00, 5600.00, 6950.00,    0.00, f1, f2, f3, f4, f5 FROM fasi_civili;
-- value that cannot be determined (art. 5 c. 6): the 26.000,01-52.000,00 figures
INSERT INTO tariffe2014 SELECT 1209,      0.00,      0.00, 'Corte di appello', 1, 0, 0, 1960.00, 1350.00, 2900.00, 3305.00,    0.00, f1, f2, f3, f4, f5 FROM fasi_civili;

-- 13. Giudizi innanzi alla Corte di cassazione e alle giurisdizioni superiori
-- No istruttoria phase: c3 is 0.
INSERT INTO tariffe2014 SELECT 1301,      0.01,   1100.00, 'Cassazione', 1, 0, 0,  240.00,  270.00,    0.00,  135.00,    0.00, f1, f2, f3, f4, f5 FROM fasi_civili;
INSERT INTO tariffe2014 SELECT 1302,   1100.01,   5200.00, 'Cassazione', 1, 0, 0,  675.00,  740.00,    0.00,  370.00,    0.00, f1, f2, f3, f4, f5 FROM fasi_civili;
INSERT INTO tariffe2014 SELECT 1303,   5200.01,  26000.00, 'Cassazione', 1, 0, 0, 1215.00, 1080.00,    0.00,  640.00,    0.00, f1, f2, f3, f4, f5 FROM fasi_civili;
INSERT INTO tariffe2014 SELECT 1304,  26000.01,  52000.00, 'Cassazione', 1, 0, 0, 2225.00, 1875.00,    0.00, 1150.00,    0.00, f1, f2, f3, f4, f5 FROM fasi_civili;
INSERT INTO tariffe2014 SELECT 1305,  52000.01, 260000.00, 'Cassazione', 1, 0, 0, 3240.00, 2360.00,    0.00, 1690.00,    0.00, f1, f2, f3, f4, f5 FROM fasi_civili;
INSERT INTO tariffe2014 SELECT 1306, 260000.01, 520000.00, 'Cassazione', 1, 0, 0, 4725.00, 3105.00,    0.00, 2430.00,    0.00, f1, f2, f3, f4, f5 FROM fasi_civili;
-- value that cannot be determined (art. 5 c. 6): the 26.000,01-52.000,00 figures
INSERT INTO tariffe2014 SELECT 1309,      0.00,      0.00, 'Cassazione', 1, 0, 0, 2225.00, 1875.00,    0.00, 1150.00,    0.00, f1, f2, f3, f4, f5 FROM fasi_civili;

-- 14. Giudizi innanzi alla Corte costituzionale, alla Corte europea, alla Corte di giustizia UE
INSERT INTO tariffe2014 SELECT 1401,      0.01,   1100.00, 'Corte costituzionale e corti europee', 1, 0, 0,  240.00,  200.00,  135.00,  135.00,    0.00, f1, f2, f3, f4, f5 FROM fasi_civili;
INSERT INTO tariffe2014 SELECT 1402,   1100.01,   5200.00, 'Corte costituzionale e corti europee', 1, 0, 0,  875.00,  740.00,  675.00,  740.00,    0.00, f1, f2, f3, f4, f5 FROM fasi_civili;
INSERT INTO tariffe2014 SELECT 1403,   5200.01,  26000.00, 'Corte costituzionale e corti europee', 1, 0, 0, 1890.00, 1280.00, 1280.00, 1280.00,    0.00, f1, f2, f3, f4, f5 FROM fasi_civili;
INSERT INTO tariffe2014 SELECT 1404,  26000.01,  52000.00, 'Corte costituzionale e corti europee', 1, 0, 0, 3510.00, 1960.00, 2090.00, 2360.00,    0.00, f1, f2, f3, f4, f5 FROM fasi_civili;
INSERT INTO tariffe2014 SELECT 1405,  52000.01, 260000.00, 'Corte costituzionale e corti europee', 1, 0, 0, 5130.00, 2767.00, 2970.00, 3440.00,    0.00, f1, f2, f3, f4, f5 FROM fasi_civili;
INSERT INTO tariffe2014 SELECT 1406, 260000.01, 520000.00, 'Corte costituzionale e corti europee', 1, 0, 0, 7425.00, 3700.00, 4050.00, 4930.00,    0.00, f1, f2, f3, f4, f5 FROM fasi_civili;
-- value that cannot be determined (art. 5 c. 6): the 26.000,01-52.000,00 figures
INSERT INTO tariffe2014 SELECT 1409,      0.00,      0.00, 'Corte costituzionale e corti europee', 1, 0, 0, 3510.00, 1960.00, 2090.00, 2360.00,    0.00, f1, f2, f3, f4, f5 FROM fasi_civili;

-- 15. Giudizi penali: no value brackets, one row per authority column
-- (valoremin = valoremax = 0); a cell the decree leaves blank is 0, so the
-- row lists only the phases the decree gives. Art. 12 c. 1: every phase
-- -50 % / +80 %, the penal flag keeps the istruttoria range out.
--                                                                                     studio  introd.  istr./dib. decis.
INSERT INTO tariffe2014 SELECT 1501, 0, 0, 'Penale – Giudice di pace',                       0, 1, 1,  360.00,  450.00,  720.00,  630.00,    0.00, f1, f2, f3, f4, f5 FROM fasi_penali;
INSERT INTO tariffe2014 SELECT 1502, 0, 0, 'Penale – Indagini preliminari',                  0, 1, 0,  810.00,  630.00,  990.00, 1170.00,    0.00, f1, f2, f3, f4, f5 FROM fasi_penali;
INSERT INTO tariffe2014 SELECT 1503, 0, 0, 'Penale – Indagini difensive',                    0, 1, 0,  810.00,    0.00, 1350.00,    0.00,    0.00, f1, f2, f3, f4, f5 FROM fasi_penali;
INSERT INTO tariffe2014 SELECT 1504, 0, 0, 'Penale – Misure cautelari personali',            0, 1, 0,  360.00, 1170.00,    0.00, 1350.00,    0.00, f1, f2, f3, f4, f5 FROM fasi_penali;
INSERT INTO tariffe2014 SELECT 1505, 0, 0, 'Penale – Misure cautelari reali',                0, 1, 0,  360.00, 1170.00,    0.00, 1350.00,    0.00, f1, f2, f3, f4, f5 FROM fasi_penali;
INSERT INTO tariffe2014 SELECT 1506, 0, 0, 'Penale – GIP e GUP',                             0, 1, 0,  810.00,  720.00,  990.00, 1350.00,    0.00, f1, f2, f3, f4, f5 FROM fasi_penali;
INSERT INTO tariffe2014 SELECT 1507, 0, 0, 'Penale – Tribunale monocratico',                 0, 1, 0,  450.00,  540.00, 1080.00, 1350.00,    0.00, f1, f2, f3, f4, f5 FROM fasi_penali;
INSERT INTO tariffe2014 SELECT 1508, 0, 0, 'Penale – Tribunale collegiale',                  0, 1, 0,  450.00,  720.00, 1350.00, 1350.00,    0.00, f1, f2, f3, f4, f5 FROM fasi_penali;
INSERT INTO tariffe2014 SELECT 1509, 0, 0, 'Penale – Corte di assise',                       0, 1, 0,  720.00, 1350.00, 2250.00, 2700.00,    0.00, f1, f2, f3, f4, f5 FROM fasi_penali;
INSERT INTO tariffe2014 SELECT 1510, 0, 0, 'Penale – Tribunale di sorveglianza',             0, 1, 0,  450.00,  900.00, 1350.00, 1350.00,    0.00, f1, f2, f3, f4, f5 FROM fasi_penali;
INSERT INTO tariffe2014 SELECT 1511, 0, 0, 'Penale – Corte di appello',                      0, 1, 0,  450.00,  900.00, 1350.00, 1350.00,    0.00, f1, f2, f3, f4, f5 FROM fasi_penali;
INSERT INTO tariffe2014 SELECT 1512, 0, 0, 'Penale – Corte di assise di appello',            0, 1, 0,  720.00, 1890.00, 2160.00, 2225.00,    0.00, f1, f2, f3, f4, f5 FROM fasi_penali;
INSERT INTO tariffe2014 SELECT 1513, 0, 0, 'Penale – Cassazione e giurisdizioni superiori',  0, 1, 0,  900.00, 2520.00,    0.00, 2610.00,    0.00, f1, f2, f3, f4, f5 FROM fasi_penali;

-- 16. Procedure esecutive mobiliari
INSERT INTO tariffe2014 SELECT 1601,      0.01,   1100.00, 'Esecuzione mobiliare', 1, 0, 0,  120.00,   60.00,    0.00,    0.00,    0.00, f1, f2, f3, f4, f5 FROM fasi_esecuzione_mobiliare;
INSERT INTO tariffe2014 SELECT 1602,   1100.01,   5200.00, 'Esecuzione mobiliare', 1, 0, 0,  350.00,  175.00,    0.00,    0.00,    0.00, f1, f2, f3, f4, f5 FROM fasi_esecuzione_mobiliare;
INSERT INTO tariffe2014 SELECT 1603,   5200.01,  26000.00, 'Esecuzione mobiliare', 1, 0, 0,  526.00,  290.00,    0.00,    0.00,    0.00, f1, f2, f3, f4, f5 FROM fasi_esecuzione_mobiliare;
INSERT INTO tariffe2014 SELECT 1604,  26000.01,  52000.00, 'Esecuzione mobiliare', 1, 0, 0,  820.00,  470.00,    0.00,    0.00,    0.00, f1, f2, f3, f4, f5 FROM fasi_esecuzione_mobiliare;
INSERT INTO tariffe2014 SELECT 1605,  52000.01, 260000.00, 'Esecuzione mobiliare', 1, 0, 0, 1110.00,  700.00,    0.00,    0.00,    0.00, f1, f2, f3, f4, f5 FROM fasi_esecuzione_mobiliare;
INSERT INTO tariffe2014 SELECT 1606, 260000.01, 520000.00, 'Esecuzione mobiliare', 1, 0, 0, 1460.00,  935.00,    0.00,    0.00,    0.00, f1, f2, f3, f4, f5 FROM fasi_esecuzione_mobiliare;
-- value that cannot be determined (art. 5 c. 6): the 26.000,01-52.000,00 figures
INSERT INTO tariffe2014 SELECT 1609,      0.00,      0.00, 'Esecuzione mobiliare', 1, 0, 0,  820.00,  470.00,    0.00,    0.00,    0.00, f1, f2, f3, f4, f5 FROM fasi_esecuzione_mobiliare;

-- 17. Procedure esecutive presso terzi, per consegna e rilascio, in forma specifica
INSERT INTO tariffe2014 SELECT 1701,      0.01,   1100.00, 'Esecuzione presso terzi, per consegna e rilascio, in forma specifica', 1, 0, 0,  105.00,  225.00,    0.00,    0.00,    0.00, f1, f2, f3, f4, f5 FROM fasi_esecuzione_presso_terzi;
INSERT INTO tariffe2014 SELECT 1702,   1100.01,   5200.00, 'Esecuzione presso terzi, per consegna e rilascio, in forma specifica', 1, 0, 0,  315.00,  540.00,    0.00,    0.00,    0.00, f1, f2, f3, f4, f5 FROM fasi_esecuzione_presso_terzi;
INSERT INTO tariffe2014 SELECT 1703,   5200.01,  26000.00, 'Esecuzione presso terzi, per consegna e rilascio, in forma specifica', 1, 0, 0,  526.00,  810.00,    0.00,    0.00,    0.00, f1, f2, f3, f4, f5 FROM fasi_esecuzione_presso_terzi;
INSERT INTO tariffe2014 SELECT 1704,  26000.01,  52000.00, 'Esecuzione presso terzi, per consegna e rilascio, in forma specifica', 1, 0, 0,  820.00, 1295.00,    0.00,    0.00,    0.00, f1, f2, f3, f4, f5 FROM fasi_esecuzione_presso_terzi;
INSERT INTO tariffe2014 SELECT 1705,  52000.01, 260000.00, 'Esecuzione presso terzi, per consegna e rilascio, in forma specifica', 1, 0, 0, 1110.00, 1835.00,    0.00,    0.00,    0.00, f1, f2, f3, f4, f5 FROM fasi_esecuzione_presso_terzi;
INSERT INTO tariffe2014 SELECT 1706, 260000.01, 520000.00, 'Esecuzione presso terzi, per consegna e rilascio, in forma specifica', 1, 0, 0, 1460.00, 2480.00,    0.00,    0.00,    0.00, f1, f2, f3, f4, f5 FROM fasi_esecuzione_presso_terzi;
-- value that cannot be determined (art. 5 c. 6): the 26.000,01-52.000,00 figures
INSERT INTO tariffe2014 SELECT 1709,      0.00,      0.00, 'Esecuzione presso terzi, per consegna e rilascio, in forma specifica', 1, 0, 0,  820.00, 1295.00,    0.00,    0.00,    0.00, f1, f2, f3, f4, f5 FROM fasi_esecuzione_presso_terzi;

-- 18. Procedure esecutive immobiliari
INSERT INTO tariffe2014 SELECT 1801,      0.01,   1100.00, 'Esecuzione immobiliare', 1, 0, 0,  140.00,   72.00,    0.00,    0.00,    0.00, f1, f2, f3, f4, f5 FROM fasi_esecuzione_immobiliare;
INSERT INTO tariffe2014 SELECT 1802,   1100.01,   5200.00, 'Esecuzione immobiliare', 1, 0, 0,  430.00,  285.00,    0.00,    0.00,    0.00, f1, f2, f3, f4, f5 FROM fasi_esecuzione_immobiliare;
INSERT INTO tariffe2014 SELECT 1803,   5200.01,  26000.00, 'Esecuzione immobiliare', 1, 0, 0,  650.00,  430.00,    0.00,    0.00,    0.00, f1, f2, f3, f4, f5 FROM fasi_esecuzione_immobiliare;
INSERT INTO tariffe2014 SELECT 1804,  26000.01,  52000.00, 'Esecuzione immobiliare', 1, 0, 0, 1000.00,  645.00,    0.00,    0.00,    0.00, f1, f2, f3, f4, f5 FROM fasi_esecuzione_immobiliare;
INSERT INTO tariffe2014 SELECT 1805,  52000.01, 260000.00, 'Esecuzione immobiliare', 1, 0, 0, 1365.00,  935.00,    0.00,    0.00,    0.00, f1, f2, f3, f4, f5 FROM fasi_esecuzione_immobiliare;
INSERT INTO tariffe2014 SELECT 1806, 260000.01, 520000.00, 'Esecuzione immobiliare', 1, 0, 0, 1800.00, 1220.00,    0.00,    0.00,    0.00, f1, f2, f3, f4, f5 FROM fasi_esecuzione_immobiliare;
-- value that cannot be determined (art. 5 c. 6): the 26.000,01-52.000,00 figures
INSERT INTO tariffe2014 SELECT 1809,      0.00,      0.00, 'Esecuzione immobiliare', 1, 0, 0, 1000.00,  645.00,    0.00,    0.00,    0.00, f1, f2, f3, f4, f5 FROM fasi_esecuzione_immobiliare;

-- 19. Iscrizione ipotecaria / affari tavolari
INSERT INTO tariffe2014 SELECT 1901,      0.01,   1100.00, 'Iscrizione ipotecaria e affari tavolari', 1, 0, 0,   65.00,    0.00,    0.00,    0.00,    0.00, f1, f2, f3, f4, f5 FROM fasi_compenso;
INSERT INTO tariffe2014 SELECT 1902,   1100.01,   5200.00, 'Iscrizione ipotecaria e affari tavolari', 1, 0, 0,  270.00,    0.00,    0.00,    0.00,    0.00, f1, f2, f3, f4, f5 FROM fasi_compenso;
INSERT INTO tariffe2014 SELECT 1903,   5200.01,  26000.00, 'Iscrizione ipotecaria e affari tavolari', 1, 0, 0,  405.00,    0.00,    0.00,    0.00,    0.00, f1, f2, f3, f4, f5 FROM fasi_compenso;
INSERT INTO tariffe2014 SELECT 1904,  26000.01,  52000.00, 'Iscrizione ipotecaria e affari tavolari', 1, 0, 0,  675.00,    0.00,    0.00,    0.00,    0.00, f1, f2, f3, f4, f5 FROM fasi_compenso;
INSERT INTO tariffe2014 SELECT 1905,  52000.01, 260000.00, 'Iscrizione ipotecaria e affari tavolari', 1, 0, 0,  945.00,    0.00,    0.00,    0.00,    0.00, f1, f2, f3, f4, f5 FROM fasi_compenso;
INSERT INTO tariffe2014 SELECT 1906, 260000.01, 520000.00, 'Iscrizione ipotecaria e affari tavolari', 1, 0, 0, 1280.00,    0.00,    0.00,    0.00,    0.00, f1, f2, f3, f4, f5 FROM fasi_compenso;
-- value that cannot be determined (art. 5 c. 6): the 26.000,01-52.000,00 figures
INSERT INTO tariffe2014 SELECT 1909,      0.00,      0.00, 'Iscrizione ipotecaria e affari tavolari', 1, 0, 0,  675.00,    0.00,    0.00,    0.00,    0.00, f1, f2, f3, f4, f5 FROM fasi_compenso;

-- 20. Procedimenti per dichiarazione di fallimento
INSERT INTO tariffe2014 SELECT 2001,      0.01,   1100.00, 'Dichiarazione di fallimento', 1, 0, 0,  160.00,    0.00,    0.00,    0.00,    0.00, f1, f2, f3, f4, f5 FROM fasi_compenso;
INSERT INTO tariffe2014 SELECT 2002,   1100.01,   5200.00, 'Dichiarazione di fallimento', 1, 0, 0,  590.00,    0.00,    0.00,    0.00,    0.00, f1, f2, f3, f4, f5 FROM fasi_compenso;
INSERT INTO tariffe2014 SELECT 2003,   5200.01,  26000.00, 'Dichiarazione di fallimento', 1, 0, 0,  860.00,    0.00,    0.00,    0.00,    0.00, f1, f2, f3, f4, f5 FROM fasi_compenso;
INSERT INTO tariffe2014 SELECT 2004,  26000.01,  52000.00, 'Dichiarazione di fallimento', 1, 0, 0, 1400.00,    0.00,    0.00,    0.00,    0.00, f1, f2, f3, f4, f5 FROM fasi_compenso;
INSERT INTO tariffe2014 SELECT 2005,  52000.01, 260000.00, 'Dichiarazione di fallimento', 1, 0, 0, 1995.00,    0.00,    0.00,    0.00,    0.00, f1, f2, f3, f4, f5 FROM fasi_compenso;
INSERT INTO tariffe2014 SELECT 2006, 260000.01, 520000.00, 'Dichiarazione di fallimento', 1, 0, 0, 2750.00,    0.00,    0.00,    0.00,    0.00, f1, f2, f3, f4, f5 FROM fasi_compenso;
-- value that cannot be determined (art. 5 c. 6): the 26.000,01-52.000,00 figures
INSERT INTO tariffe2014 SELECT 2009,      0.00,      0.00, 'Dichiarazione di fallimento', 1, 0, 0, 1400.00,    0.00,    0.00,    0.00,    0.00, f1, f2, f3, f4, f5 FROM fasi_compenso;

-- 21. Giudizi innanzi al Tribunale amministrativo regionale (ids from 2051: 2101- holds the Consiglio di Stato)
INSERT INTO tariffe2014 SELECT 2051,      0.01,   1100.00, 'Tribunale amministrativo regionale (TAR)', 1, 0, 0,  170.00,  170.00,  100.00,  270.00,  200.00, f1, f2, f3, f4, f5 FROM fasi_amministrative;
INSERT INTO tariffe2014 SELECT 2052,   1100.01,   5200.00, 'Tribunale amministrativo regionale (TAR)', 1, 0, 0,  605.00,  540.00,  605.00, 1010.00,  540.00, f1, f2, f3, f4, f5 FROM fasi_amministrative;
INSERT INTO tariffe2014 SELECT 2053,   5200.01,  26000.00, 'Tribunale amministrativo regionale (TAR)', 1, 0, 0, 1080.00,  875.00,  945.00, 1820.00, 1010.00, f1, f2, f3, f4, f5 FROM fasi_amministrative;
INSERT INTO tariffe2014 SELECT 2054,  26000.01,  52000.00, 'Tribunale amministrativo regionale (TAR)', 1, 0, 0, 1955.00, 1350.00, 1550.00, 3305.00, 1820.00, f1, f2, f3, f4, f5 FROM fasi_amministrative;
INSERT INTO tariffe2014 SELECT 2055,  52000.01, 260000.00, 'Tribunale amministrativo regionale (TAR)', 1, 0, 0, 3240.00, 1820.00, 2160.00, 4790.00, 2630.00, f1, f2, f3, f4, f5 FROM fasi_amministrative;
INSERT INTO tariffe2014 SELECT 2056, 260000.01, 520000.00, 'Tribunale amministrativo regionale (TAR)', 1, 0, 0, 4185.00, 2430.00, 2970.00, 6950.00, 3780.00, f1, f2, f3, f4, f5 FROM fasi_amministrative;
-- value that cannot be determined (art. 5 c. 6): the 26.000,01-52.000,00 figures
INSERT INTO tariffe2014 SELECT 2059,      0.00,      0.00, 'Tribunale amministrativo regionale (TAR)', 1, 0, 0, 1955.00, 1350.00, 1550.00, 3305.00, 1820.00, f1, f2, f3, f4, f5 FROM fasi_amministrative;

-- 22. Giudizi innanzi al Consiglio di Stato ([D]): a fifth, interim phase.
INSERT INTO tariffe2014 SELECT 2101,      0.01,    1100.00, 'Consiglio di Stato', 1, 0, 0,  170.00,  170.00,  100.00,  135.00,  200.00, f1, f2, f3, f4, 'Fase cautelare' FROM fasi_civili;
INSERT INTO tariffe2014 SELECT 2102,   1100.01,    5200.00, 'Consiglio di Stato', 1, 0, 0,  605.00,  605.00,  340.00,  340.00,  605.00, f1, f2, f3, f4, 'Fase cautelare' FROM fasi_civili;
INSERT INTO tariffe2014 SELECT 2103,   5200.01,   26000.00, 'Consiglio di Stato', 1, 0, 0, 1215.00, 1010.00,  675.00,  675.00, 1010.00, f1, f2, f3, f4, 'Fase cautelare' FROM fasi_civili;
INSERT INTO tariffe2014 SELECT 2104,  26000.01,   52000.00, 'Consiglio di Stato', 1, 0, 0, 2160.00, 1550.00, 1010.00, 1145.00, 1800.00, f1, f2, f3, f4, 'Fase cautelare' FROM fasi_civili;
INSERT INTO tariffe2014 SELECT 2105,  52000.01,  260000.00, 'Consiglio di Stato', 1, 0, 0, 3240.00, 2160.00, 1485.00, 1690.00, 2295.00, f1, f2, f3, f4, 'Fase cautelare' FROM fasi_civili;
INSERT INTO tariffe2014 SELECT 2106, 260000.01,  520000.00, 'Consiglio di Stato', 1, 0, 0, 4725.00, 2900.00, 2025.00, 2430.00, 3915.00, f1, f2, f3, f4, 'Fase cautelare' FROM fasi_civili;
-- The value cannot be determined (art. 5 c. 6): the 26.000,01-52.000,00 figures.
INSERT INTO tariffe2014 SELECT 2109,      0.00,       0.00, 'Consiglio di Stato', 1, 0, 0, 2160.00, 1550.00, 1010.00, 1145.00, 1800.00, f1, f2, f3, f4, 'Fase cautelare' FROM fasi_civili;

-- 23. Giudizi innanzi alla Commissione tributaria provinciale
INSERT INTO tariffe2014 SELECT 2301,      0.01,   1100.00, 'Commissione tributaria provinciale', 1, 0, 0,  170.00,  100.00,   85.00,  170.00,  135.00, f1, f2, f3, f4, f5 FROM fasi_amministrative;
INSERT INTO tariffe2014 SELECT 2302,   1100.01,   5200.00, 'Commissione tributaria provinciale', 1, 0, 0,  540.00,  340.00,  270.00,  875.00,  405.00, f1, f2, f3, f4, f5 FROM fasi_amministrative;
INSERT INTO tariffe2014 SELECT 2303,   5200.01,  26000.00, 'Commissione tributaria provinciale', 1, 0, 0,  945.00,  540.00,  470.00, 1350.00,  675.00, f1, f2, f3, f4, f5 FROM fasi_amministrative;
INSERT INTO tariffe2014 SELECT 2304,  26000.01,  52000.00, 'Commissione tributaria provinciale', 1, 0, 0, 1685.00,  810.00,  945.00, 2090.00, 1280.00, f1, f2, f3, f4, f5 FROM fasi_amministrative;
INSERT INTO tariffe2014 SELECT 2305,  52000.01, 260000.00, 'Commissione tributaria provinciale', 1, 0, 0, 2430.00, 1145.00, 1350.00, 3970.00, 1820.00, f1, f2, f3, f4, f5 FROM fasi_amministrative;
INSERT INTO tariffe2014 SELECT 2306, 260000.01, 520000.00, 'Commissione tributaria provinciale', 1, 0, 0, 3510.00, 1485.00, 1955.00, 4115.00, 2630.00, f1, f2, f3, f4, f5 FROM fasi_amministrative;
-- value that cannot be determined (art. 5 c. 6): the 26.000,01-52.000,00 figures
INSERT INTO tariffe2014 SELECT 2309,      0.00,      0.00, 'Commissione tributaria provinciale', 1, 0, 0, 1685.00,  810.00,  945.00, 2090.00, 1280.00, f1, f2, f3, f4, f5 FROM fasi_amministrative;

-- 24. Giudizi innanzi alla Commissione tributaria regionale
INSERT INTO tariffe2014 SELECT 2401,      0.01,   1100.00, 'Commissione tributaria regionale', 1, 0, 0,  170.00,  100.00,  100.00,  170.00,  135.00, f1, f2, f3, f4, f5 FROM fasi_amministrative;
INSERT INTO tariffe2014 SELECT 2402,   1100.01,   5200.00, 'Commissione tributaria regionale', 1, 0, 0,  605.00,  405.00,  405.00,  875.00,  470.00, f1, f2, f3, f4, f5 FROM fasi_amministrative;
INSERT INTO tariffe2014 SELECT 2403,   5200.01,  26000.00, 'Commissione tributaria regionale', 1, 0, 0, 1080.00,  605.00,  740.00, 1350.00,  810.00, f1, f2, f3, f4, f5 FROM fasi_amministrative;
INSERT INTO tariffe2014 SELECT 2404,  26000.01,  52000.00, 'Commissione tributaria regionale', 1, 0, 0, 1955.00, 1010.00, 1350.00, 2360.00, 1485.00, f1, f2, f3, f4, f5 FROM fasi_amministrative;
INSERT INTO tariffe2014 SELECT 2405,  52000.01, 260000.00, 'Commissione tributaria regionale', 1, 0, 0, 2900.00, 1350.00, 1955.00, 3105.00, 2160.00, f1, f2, f3, f4, f5 FROM fasi_amministrative;
INSERT INTO tariffe2014 SELECT 2406, 260000.01, 520000.00, 'Commissione tributaria regionale', 1, 0, 0, 4185.00, 1820.00, 2900.00, 4320.00, 3170.00, f1, f2, f3, f4, f5 FROM fasi_amministrative;
-- value that cannot be determined (art. 5 c. 6): the 26.000,01-52.000,00 figures
INSERT INTO tariffe2014 SELECT 2409,      0.00,      0.00, 'Commissione tributaria regionale', 1, 0, 0, 1955.00, 1010.00, 1350.00, 2360.00, 1485.00, f1, f2, f3, f4, f5 FROM fasi_amministrative;

-- 25. Prestazioni di assistenza stragiudiziale
-- [H] (the 2022 figures are these raised by 5 %, to the euro). Out-of-court
-- work is not a "causa": art. 5 c. 6 does not reach it, no indeterminable row.
INSERT INTO tariffe2014 SELECT 2501,      0.01,   1100.00, 'Stragiudiziale', 1, 0, 0,  270.00,    0.00,    0.00,    0.00,    0.00, f1, f2, f3, f4, f5 FROM fasi_compenso;
INSERT INTO tariffe2014 SELECT 2502,   1100.01,   5200.00, 'Stragiudiziale', 1, 0, 0, 1215.00,    0.00,    0.00,    0.00,    0.00, f1, f2, f3, f4, f5 FROM fasi_compenso;
INSERT INTO tariffe2014 SELECT 2503,   5200.01,  26000.00, 'Stragiudiziale', 1, 0, 0, 1890.00,    0.00,    0.00,    0.00,    0.00, f1, f2, f3, f4, f5 FROM fasi_compenso;
INSERT INTO tariffe2014 SELECT 2504,  26000.01,  52000.00, 'Stragiudiziale', 1, 0, 0, 2295.00,    0.00,    0.00,    0.00,    0.00, f1, f2, f3, f4, f5 FROM fasi_compenso;
INSERT INTO tariffe2014 SELECT 2505,  52000.01, 260000.00, 'Stragiudiziale', 1, 0, 0, 4320.00,    0.00,    0.00,    0.00,    0.00, f1, f2, f3, f4, f5 FROM fasi_compenso;
INSERT INTO tariffe2014 SELECT 2506, 260000.01, 520000.00, 'Stragiudiziale', 1, 0, 0, 5870.00,    0.00,    0.00,    0.00,    0.00, f1, f2, f3, f4, f5 FROM fasi_compenso;

-- 26. Arbitrato
INSERT INTO tariffe2014 SELECT 2601,      0.01,  26000.00, 'Arbitrato', 1, 0, 0, 1620.00,    0.00,    0.00,    0.00,    0.00, f1, f2, f3, f4, f5 FROM fasi_compenso;
INSERT INTO tariffe2014 SELECT 2602,  26000.01,  52000.00, 'Arbitrato', 1, 0, 0, 4050.00,    0.00,    0.00,    0.00,    0.00, f1, f2, f3, f4, f5 FROM fasi_compenso;
INSERT INTO tariffe2014 SELECT 2603,  52000.01, 260000.00, 'Arbitrato', 1, 0, 0, 7085.00,    0.00,    0.00,    0.00,    0.00, f1, f2, f3, f4, f5 FROM fasi_compenso;
INSERT INTO tariffe2014 SELECT 2604, 260000.01, 520000.00, 'Arbitrato', 1, 0, 0, 16200.00,    0.00,    0.00,    0.00,    0.00, f1, f2, f3, f4, f5 FROM fasi_compenso;
-- value that cannot be determined (art. 5 c. 6): the 26.000,01-52.000,00 figures
INSERT INTO tariffe2014 SELECT 2609,      0.00,      0.00, 'Arbitrato', 1, 0, 0, 4050.00,    0.00,    0.00,    0.00,    0.00, f1, f2, f3, f4, f5 FROM fasi_compenso;

-- The ranges (percent of the average value) of the decree's rules.
INSERT INTO aumenti VALUES (1, -50, 80, 'sul valore medio di ogni fase (art. 4 c. 1)');
INSERT INTO aumenti VALUES (2, -70, 100, 'sul valore medio della fase istruttoria (art. 4 c. 1)');
INSERT INTO aumenti VALUES (3, 0, 20, 'per ogni parte con la stessa posizione oltre la prima, fino a dieci (art. 4 c. 2)');
INSERT INTO aumenti VALUES (4, 0, 5, 'per ogni parte con la stessa posizione oltre la decima, fino a venti (art. 4 c. 2)');
INSERT INTO aumenti VALUES (5, -30, 0, 'con più parti senza questioni distinte di fatto o di diritto (art. 4 c. 4)');
INSERT INTO aumenti VALUES (6, -50, 80, 'sul valore medio di ogni fase del giudizio penale (art. 12 c. 1)');
INSERT INTO aumenti VALUES (7, -50, 80, 'sul valore medio delle prestazioni stragiudiziali (art. 19)');
COMMIT;
