-- SPDX-License-Identifier: LicenseRef-Proprietary
-- The damages tables for personal injury. One table is shipped: the
-- statutory table for minor permanent injuries (art. 139 D.Lgs. 7 settembre
-- 2005 n. 209, codice delle assicurazioni private) with the amounts updated
-- from April 2014 by D.M. Sviluppo economico 20 giugno 2014 (G.U. n. 153 of
-- 4 luglio 2014).
--
-- tabelladanno: one row per damages table, naming its points table and its
-- relatives' table (none for art. 139) and the value of one day of total
-- temporary disability: temporaneamin the statutory amount, temporaneamax
-- that amount with the largest personalised increase (one fifth, art. 139
-- c. 3), rounded to the cent.
-- danno139_2014: one row per key 0-100. As a number of invalidity points
-- (1-9): puntobiologico is the value of the first point, aumento the
-- statutory coefficient of that number of points minus 1 (art. 139 c. 6:
-- 1.0 for 1 point, 1.1 for 2, 1.2 for 3, 1.3 for 4, 1.5 for 5, 1.7 for 6,
-- 1.9 for 7, 2.1 for 8, 2.3 for 9), puntodanno the value
-- of one point at that number of points (first point x coefficient, not
-- rounded), aumentopersonalizzato the largest increase (0.2). As an age in
-- years: demoltiplicatore the reduction of 0.5 % for each year from the
-- eleventh (art. 139 c. 1 lett. a), 1 up to 10 years.
--
-- Sources:
--  [A] Diritto e Giustizia, on the D.M. 20 giugno 2014:
--      https://www.dirittoegiustizia.it/_doc/9140225 - first point from
--      791,95 to 795,91 euro, one day of total temporary disability from
--      46,20 to 46,43 euro, from April 2014.
--  [B] Art. 139 cod. ass. as published (text at
--      https://brocardi.it/codice-delle-assicurazioni-private/titolo-x/capo-iii/art139.html
--      and https://trovalegge.it/codice-assicurazioni-private/art-139-codice-assicurazioni-danno-biologico-per-lesioni-di-lieve-entit%C3%A0):
--      the 0.5 % yearly age reduction from the eleventh year, the increase
--      up to one fifth and the coefficients of comma 6.
--  [C] Luigi Mercurio, on the 2015 update (https://luigimercurio.me/tag/importi-danno-biologico/):
--      the 2015 amounts (793,52 and 46,29) "slightly lower than the year
--      before", consistent with [A].
-- Not confirmed twice: the 2014 amounts 795,91 and 46,43 are printed in [A]
-- only ([C] confirms only that the 2015 amounts are slightly lower).
-- Court tables for major injuries (art. 138, court of Milan or Rome) are
-- not shipped.
CREATE TABLE tabelladanno (
  id INTEGER PRIMARY KEY,
  descrizione VARCHAR(200),
  tabelladanno VARCHAR(50),
  tabellacongiunti VARCHAR(50),
  temporaneamin DOUBLE,
  temporaneamax DOUBLE
);

CREATE TABLE danno139_2014 (
  id INTEGER PRIMARY KEY,
  puntobiologico DOUBLE,
  aumento DOUBLE,
  puntodanno DOUBLE,
  aumentopersonalizzato DOUBLE,
  demoltiplicatore DOUBLE
);

BEGIN;
INSERT INTO tabelladanno VALUES (1, 'Lesioni di lieve entità (art. 139 Cod. Ass.) - 2014', 'danno139_2014', '', 46.43, 55.72);

-- Every key with its age reducer; no point values yet.
WITH RECURSIVE chiavi(k) AS (SELECT 0 UNION ALL SELECT k + 1 FROM chiavi WHERE k < 100)
INSERT INTO danno139_2014
  SELECT k, 0, 0, 0, 0, CASE WHEN k <= 10 THEN 1.0 ELSE 1.0 - 0.005 * (k - 10) END FROM chiavi;

-- The point values of 1 to 9 points: 795,91 x the coefficient.
--                                       punto   aumento  puntodanno   pers.
UPDATE danno139_2014 SET puntobiologico = 795.91, aumento = 0.0, puntodanno = 795.91,   aumentopersonalizzato = 0.2 WHERE id = 1;
UPDATE danno139_2014 SET puntobiologico = 795.91, aumento = 0.1, puntodanno = 875.501,  aumentopersonalizzato = 0.2 WHERE id = 2;
UPDATE danno139_2014 SET puntobiologico = 795.91, aumento = 0.2, puntodanno = 955.092,  aumentopersonalizzato = 0.2 WHERE id = 3;
UPDATE danno139_2014 SET puntobiologico = 795.91, aumento = 0.3, puntodanno = 1034.683, aumentopersonalizzato = 0.2 WHERE id = 4;
UPDATE danno139_2014 SET puntobiologico = 795.91, aumento = 0.5, puntodanno = 1193.865, aumentopersonalizzato = 0.2 WHERE id = 5;
UPDATE danno139_2014 SET puntobiologico = 795.91, aumento = 0.7, puntodanno = 1353.047, aumentopersonalizzato = 0.2 WHERE id = 6;
UPDATE danno139_2014 SET puntobiologico = 795.91, aumento = 0.9, puntodanno = 1512.229, aumentopersonalizzato = 0.2 WHERE id = 7;
UPDATE danno139_2014 SET puntobiologico = 795.91, aumento = 1.1, puntodanno = 1671.411, aumentopersonalizzato = 0.2 WHERE id = 8;
UPDATE danno139_2014 SET puntobiologico = 795.91, aumento = 1.3, puntodanno = 1830.593, aumentopersonalizzato = 0.2 WHERE id = 9;
COMMIT;
